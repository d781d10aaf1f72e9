#pragma once
// The game ships no sound files: every track and music name gets a short generated clip of
// its own (distinct tones with a decay for one-shots, a soft two-tone loop for music), made
// once per name on first use and shared, so that what plays can be heard and measured in the
// mixed output.
#include <memory>
#include <string_view>

#include "builder/Sound.h"
#include "platform/audio/AudioClip.h"

class GeneratedSounds {
 public:
  static std::shared_ptr<const platform::AudioClip> TrackClip(Sound::Track track);
  // A music loop of a few seconds for a track name.
  static std::shared_ptr<const platform::AudioClip> MusicClip(std::string_view name);
  // A steady tone (a loop) of the given frequency, for loops and tests.
  static std::shared_ptr<const platform::AudioClip> Tone(std::string_view name, float frequency, float seconds,
                                                         float amplitude);
  // One entry per track, in track order: the list a scene's sound player carries.
  static std::vector<Sound> SoundsList();
};
