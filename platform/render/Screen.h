#pragma once
// The size of the screen in pixels, a setting of the headless client (1280 x 720 unless
// set). Cameras take their aspect and pixel sizes from it. It is the same screen as
// Application::Screen(): one size for cameras, aim assist and interface. Reset() for tests.
namespace platform {

class Screen {
 public:
  static int Width();
  static int Height();
  // Refused (with a warning) outside 1..16384 on either side.
  static bool SetResolution(int width, int height);
  static void Reset();
};

}  // namespace platform
