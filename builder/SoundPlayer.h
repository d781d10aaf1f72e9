#pragma once
// The primary audio source of the scene. Least form: it keeps the tracks played, in order, and
// records the stops. Main thread only; reset by CoreReset.
#include <vector>

#include "builder/Sound.h"
#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"

class SoundPlayer {
 public:
  static void Play(Sound::Track track) { played.push_back(track); }
  static const std::vector<Sound::Track>& Played() { return played; }
  // Fades the loop out over the duration when it is above 0, else stops it at once.
  static void StopLoop(float seconds) { ServiceCallLog::Record("SoundPlayer.StopLoop", seconds); }

  static void ResetForTests() { played.clear(); }

 private:
  static inline std::vector<Sound::Track> played;
};
