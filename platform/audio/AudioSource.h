#pragma once
// A sound emitter on a GameObject. Plays one clip (looping or not) and any number of
// one-shots over it through the mixer (each on a voice of its own); advances with the frame's
// real time times the pitch and stops a non-looping clip at its end. Every start and end is
// written to the AudioLog.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/GameObject.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioSource();
  // A copy takes the settings, not what is playing (a playOnAwake copy starts on its own).
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;  // read by the voice at Play and every frame
  bool mute = false;
  bool playOnAwake = true;  // play whenever the source becomes enabled and active

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to -3..3; time runs at |pitch|

  // Starts the clip from the beginning, or resumes it when paused. Refused (logged) on an
  // inactive or disabled source or without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays over the current clip without changing it; a bad scale counts as 1.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

  bool IsPlaying() const { return playing_; }  // the main clip only, as the engine reports
  bool IsPaused() const { return paused_; }
  float Time() const { return time_; }
  void SetTime(float seconds);  // clamped into the clip
  // The play position in frames of the clip (0 without a clip).
  size_t TimeSamples() const;
  size_t ActiveOneShots() const { return oneShots_.size(); }

  // The loudness the listener hears at a scale: 0 when muted.
  float EffectiveVolume(float volumeScale = 1.0f) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float remaining;
    int64_t startFrame;
    float volumeScale;
    std::unique_ptr<AudioVoice> voice;
  };

  void Record(AudioEventKind kind, const std::string& clipName, float volume) const;
  bool CanPlay(const char* what) const;
  void AdvanceClip(float seconds);
  void AdvanceOneShots(float seconds);

  void SyncVoices();

  std::unique_ptr<AudioVoice> voice_;  // made at the first Play
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  int64_t startFrame_ = -1;  // no advance in the frame playback started
  std::vector<OneShot> oneShots_;
};

}  // namespace platform
