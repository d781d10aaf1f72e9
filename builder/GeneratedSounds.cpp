/*
 * Computes mono clips from sine waves and keeps them in one shared cache, so a repeated request
 * returns the same clip. Tracks and music have their own key prefixes, while Tone uses the bare
 * name. The cache has no lock, so calls must not overlap between threads.
 */
#include "builder/GeneratedSounds.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "platform/audio/AudioMixer.h"

namespace {

constexpr int kRate = platform::AudioMixer::SampleRate;

// The transparent comparator lets a lookup take a string_view without building a string.
std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>> clips;
  return clips;
}

// A hash written out here gives a name the same pitch on each run, which std::hash does not
// promise. The unsigned multiplication is meant to wrap, and the cast keeps the result independent
// of whether char is signed.
uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

// A whole number of periods, so that a loop joins without a click.
std::vector<float> Sine(float frequency, float seconds, float amplitude) {
  // The frequency must be above zero. At 48,000 frames per second, 440 Hz for 0.01 s is 4.4
  // periods, rounded to 4, which fill 436 frames. At least one period is made, however short the
  // time.
  const int periods = std::max(1, static_cast<int>(std::lround(frequency * seconds)));
  const int frames = static_cast<int>(std::lround(periods * kRate / frequency));
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    samples[static_cast<size_t>(i)] =
        amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * periods * i / frames));
  }
  return samples;
}

}  // namespace

std::shared_ptr<const platform::AudioClip> GeneratedSounds::Tone(std::string_view name, float frequency, float seconds,
                                                                 float amplitude) {
  auto& cache = Cache();
  // Only the name is the key: a later call with the same name and another frequency, length or
  // amplitude gets the first clip.
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  auto clip = platform::AudioClip::FromSamples(std::string(name), Sine(frequency, seconds, amplitude), 1, kRate);
  cache.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const platform::AudioClip> GeneratedSounds::TrackClip(Sound::Track track) {
  const std::string name = "sound/" + std::string(EnumNames<Sound::Track>::Name(track));
  auto& cache = Cache();
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  // A semitone ladder from 440 Hz, a quarter second with a fast decay: each track its pitch.
  const int index = static_cast<int>(track);
  // Each index raises the pitch by two semitones: index 0 is 440 Hz, index 3 about 622 Hz and
  // index 6 is 880 Hz.
  const double frequency = 440.0 * std::pow(2.0, index / 12.0 * 2.0);
  const int frames = kRate / 4;
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[static_cast<size_t>(i)] =
        static_cast<float>(0.5 * std::exp(-8.0 * t) * std::sin(2.0 * std::numbers::pi * frequency * t));
  }
  auto clip = platform::AudioClip::FromSamples(name, std::move(samples), 1, kRate);
  cache.emplace(name, clip);
  return clip;
}

std::shared_ptr<const platform::AudioClip> GeneratedSounds::MusicClip(std::string_view name) {
  const std::string key = "music/" + std::string(name);
  auto& cache = Cache();
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  // Two soft tones a fifth apart; the root from the name, so each scene sounds its own.
  const double root = 110.0 + static_cast<double>(Fnv1a(name) % 110u);
  // Four seconds hold whole periods of all three waves: a root of 111 Hz makes 444, its fifth 666,
  // and the swell exactly one. The loop therefore joins smoothly; another length or a fractional
  // root could break that.
  const int frames = kRate * 4;
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double swell = 0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * t / 4.0);
    samples[static_cast<size_t>(i)] = static_cast<float>(
        0.15 * swell * (std::sin(2.0 * std::numbers::pi * root * t) + std::sin(2.0 * std::numbers::pi * root * 1.5 * t)));
  }
  auto clip = platform::AudioClip::FromSamples(key, std::move(samples), 1, kRate);
  cache.emplace(key, clip);
  return clip;
}

std::vector<Sound> GeneratedSounds::SoundsList() {
  std::vector<Sound> list;
  for (int i = 0; i < Sound::TrackCount; ++i) {
    const auto track = static_cast<Sound::Track>(i);
    list.push_back(Sound{track, TrackClip(track)});
  }
  return list;
}
