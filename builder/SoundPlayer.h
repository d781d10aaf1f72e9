#pragma once
// The primary audio source of the scene. Stand-in: plays are recorded.
#include "builder/Sound.h"
#include "core/ServiceCallLog.h"

class SoundPlayer {
 public:
  static void Play(Sound::Track track) { ServiceCallLog::Record("SoundPlayer.Play", track); }
  // Fades the loop out over the duration when it is above 0, else stops it at once.
  static void StopLoop(float seconds) { ServiceCallLog::Record("SoundPlayer.StopLoop", seconds); }
};
