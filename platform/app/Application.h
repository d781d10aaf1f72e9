#pragma once
// What the program knows of the device it runs on and of the build it is: the build
// identity (flags, platform, store), quit, language, device id, memory, screen, frame rate
// and sleep settings. All of it is plain state that the client sets up at start and tests
// set as they need; Reset() returns every value to the desktop defaults.
#include <cstdint>
#include <string>

namespace platform {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

// The flags a build is made with. This machine is a desktop build: every flag false.
struct BuildFlags {
  bool editor = false;
  bool android = false;
  bool ios = false;
  bool webGL = false;
  bool poki = false;     // the web-portal build
  bool noAds = false;
  bool noSignIn = false;  // no games-service sign-in
};

struct BuildIdentity {
  BuildFlags flags;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string store = "GooglePlay";  // the store whose configuration the build reads
  bool debugBuild = false;           // a debug build prints every log line

  bool IsMobile() const { return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer; }
  bool IsDesktop() const { return !IsMobile() && platform != RuntimePlatform::WebGLPlayer; }
};

// The one screen of the program: cameras project onto it, the aim assist and the interface
// read it. Set it through platform::Screen::SetResolution, which checks the sides.
struct ScreenInfo {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
};

class Application {
 public:
  static BuildIdentity& Build();

  static void Quit();
  static bool IsQuitRequested();

  static const std::string& SystemLanguage();  // "English", "Russian", ... as the engine names them
  static void SetSystemLanguage(std::string language);

  // A stable id of this device: made once and kept in the application data folder.
  static const std::string& DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);

  static int SystemMemorySizeMb();
  static void SetSystemMemorySizeMb(int mb);

  static ScreenInfo& Screen();

  static int TargetFrameRate();  // -1: the platform's default
  static void SetTargetFrameRate(int fps);

  static int SleepTimeout();  // seconds; -1: never sleep
  static void SetSleepTimeout(int seconds);

  static void Reset();
};

}  // namespace platform
