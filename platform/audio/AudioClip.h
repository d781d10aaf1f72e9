#pragma once
// A sound asset: a name and a length; the samples are optional (a headless build plays
// nothing, it only needs to know how long a clip lasts). Shared read-only by sources.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // A bad length (negative, not finite) is logged and taken as 0.
  static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds);
  // Interleaved samples; the length follows from their count. Bad channel or frequency
  // values are logged and give a clip of length 0.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                      int frequency);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  const std::vector<float>& Samples() const { return samples_; }
  size_t Frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  // Copies interleaved samples starting at frame `offsetFrames`, wrapping to the clip's start
  // at its end, as a looping read does. False, and silence, when the clip has no samples.
  bool GetData(std::span<float> data, size_t offsetFrames) const;

 private:
  AudioClip() = default;

  std::string name_;
  float length_ = 0.0f;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> samples_;
};

}  // namespace platform
