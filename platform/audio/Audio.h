#pragma once
// Sound, headless: clips, sources (components that play them with the frame's time), the
// listener's master volume and the mixer (OpenAL Soft's loopback device), which renders what
// the sources play into samples once per frame; they can be captured or written as WAV. The
// AudioLog records every start and end so that tests and the main job can read what a player
// would have heard. Game code adds AudioSource components and calls them; the world advances
// them in Update. Main thread only; Reset() returns the listener, the log and the mixer's
// capture to their start for tests.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace platform {

class Audio {
 public:
  static void Reset() {
    AudioListener::Reset();
    AudioLog::Clear();
    AudioMixer::Reset();
  }
};

}  // namespace platform
