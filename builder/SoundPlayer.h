#pragma once
// The scene's player of short interface and game sounds: by symbolic track (the first entry of
// its list for that track) or by clip, as one-shots over each other on its one audio source,
// and one loop at a time on the same source with an optional linear fade-out over game time.
// Every static operation acts on the sound player created last and does nothing while none
// exists. The tracks asked for are also kept in order, so that tests can read them.
// Main thread only.
#include <memory>
#include <vector>

#include "builder/Sound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class SoundPlayer : public platform::Component {
 public:
  static inline platform::Ref<SoundPlayer> instance;

  std::vector<Sound> _soundsList;
  platform::Ref<platform::AudioSource> primaryAudio;

  static void Play(Sound::Track audioType);
  static void Play(const std::shared_ptr<const platform::AudioClip>& clip);
  static void PlayLoop(const std::shared_ptr<const platform::AudioClip>& clip, float volumeCoef);
  // Above 0: fades the loop out over that many seconds of game time; else stops it at once.
  static void StopLoop(float duration);

  void PlaySound(const std::shared_ptr<const platform::AudioClip>& clip);
  void StartLoopSound(const std::shared_ptr<const platform::AudioClip>& clip, float volumeCoef);
  void StopLoopSound();
  void StopLoopSoundWithFade(float fadeSpeed);

  // A sound player with the generated clip of every track on its own audio source.
  static SoundPlayer* AddTo(platform::GameObject& object);

  static const std::vector<Sound::Track>& Played() { return played; }
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task FadingStop(float fadeSpeed);
  void OnMatchAbandoned();

  static inline std::vector<Sound::Track> played;
};
