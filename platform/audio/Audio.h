#pragma once
// Sound, headless: clips, sources (components that play them with the frame's time) and the
// listener's master volume. Nothing reaches a speaker; the AudioLog records every start and
// end so that tests and the main job can read what a player would have heard. Game code
// adds AudioSource components and calls them; the world advances them in Update. Main
// thread only; Reset() returns the listener and the log to their start for tests.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"

namespace platform {

class Audio {
 public:
  static void Reset() {
    AudioListener::Reset();
    AudioLog::Clear();
  }
};

}  // namespace platform
