#pragma once
// The master volume every source's loudness is scaled by.
namespace platform {

class AudioListener {
 public:
  static float Volume();
  // Clamped to 0..1; a non-finite value is logged and ignored.
  static void SetVolume(float volume);
  static void Reset();
};

}  // namespace platform
