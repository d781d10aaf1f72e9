/*
 * Keeps one process-wide master volume, 1 at the start and after Reset; the mixer reads it while
 * rendering, so a change needs no notification.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace platform {
namespace {
float masterVolume = 1.0f;
}

float AudioListener::Volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) {
  if (!std::isfinite(volume)) {
    Log::Warning("AudioListener: volume {} ignored", volume);
    return;
  }
  masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::Reset() { masterVolume = 1.0f; }

}  // namespace platform
