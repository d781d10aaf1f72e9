/*
 * Plays one-shot clips and a single loop through one audio source. The static calls forward to the
 * instance set in Awake and make no sound without one; the instance methods then check the source
 * themselves. AddTo prepares an object with the source, the player and its list of tracks.
 */
#include "builder/SoundPlayer.h"

#include "builder/GeneratedSounds.h"
#include "core/Events.h"
#include "platform/audio/AudioListener.h"
#include "platform/time/Time.h"

void SoundPlayer::Play(Sound::Track audioType) {
  // Recorded before the instance check, so the list also holds tracks that were requested while no
  // player existed.
  played.push_back(audioType);
  if (!instance) return;
  for (const Sound& sound : instance->_soundsList) {
    // The first entry for the track wins; a track without an entry stays silent.
    if (sound.AudioType != audioType) continue;
    instance->PlaySound(sound.Clip);
    return;
  }
}

void SoundPlayer::Play(const std::shared_ptr<const platform::AudioClip>& clip) {
  if (instance) instance->PlaySound(clip);
}

void SoundPlayer::PlayLoop(const std::shared_ptr<const platform::AudioClip>& clip, float volumeCoef) {
  if (instance) instance->StartLoopSound(clip, volumeCoef);
}

void SoundPlayer::StopLoop(float duration) {
  if (!instance) return;
  // Zero must not reach the fade, which divides by the duration.
  if (duration > 0) {
    instance->StopLoopSoundWithFade(duration);
  } else {
    instance->StopLoopSound();
  }
}

void SoundPlayer::PlaySound(const std::shared_ptr<const platform::AudioClip>& clip) {
  if (clip && primaryAudio) primaryAudio->PlayOneShot(clip, 1.0f);
}

void SoundPlayer::StartLoopSound(const std::shared_ptr<const platform::AudioClip>& clip, float volumeCoef) {
  if (!primaryAudio) return;
  primaryAudio->Stop();
  primaryAudio->loop = true;
  primaryAudio->clip = clip;
  // The listener's volume is read when the loop starts: 0.5 with a coefficient of 0.8 gives 0.4.
  primaryAudio->SetVolume(platform::AudioListener::Volume() * volumeCoef);
  primaryAudio->Play();
}

void SoundPlayer::StopLoopSound() {
  if (!primaryAudio) return;
  primaryAudio->Stop();
  primaryAudio->loop = false;
  primaryAudio->clip = nullptr;
}

void SoundPlayer::StopLoopSoundWithFade(float fadeSpeed) { StartTask(FadingStop(fadeSpeed)); }

platform::Task SoundPlayer::FadingStop(float fadeSpeed) {
  // The argument is a duration in seconds, turned here into a rate: 2 gives 0.5 per second, so the
  // level falls from 1 to 0 in about two seconds.
  const float speed = 1.0f / fadeSpeed;
  const float startVolume = primaryAudio ? primaryAudio->Volume() : 1.0f;
  float level = 1.0f;
  while (level > 0.0f) {
    if (primaryAudio) primaryAudio->SetVolume(level * startVolume);
    level -= platform::Time::DeltaTime() * speed;
    // The task is suspended between steps, so the source may be gone on resuming and is tested
    // again each time.
    co_await nullptr;
  }
  if (!primaryAudio) co_return;
  primaryAudio->Stop();
  // Restored only after the stop, so the loop is not heard at its old volume again and later
  // sounds do not inherit the faded level.
  primaryAudio->SetVolume(startVolume);
  primaryAudio->loop = false;
  primaryAudio->clip = nullptr;
}

void SoundPlayer::Awake() {
  instance = platform::Ref<SoundPlayer>(this);
  primaryAudio = GetComponent<platform::AudioSource>();
  Events::OnMatchAbandoned += {this, &SoundPlayer::OnMatchAbandoned};
}

// Unsubscribing keeps the event from calling into a destroyed player.
void SoundPlayer::OnDestroy() { Events::OnMatchAbandoned -= {this, &SoundPlayer::OnMatchAbandoned}; }

void SoundPlayer::OnMatchAbandoned() {
  if (primaryAudio) primaryAudio->Stop();
}

SoundPlayer* SoundPlayer::AddTo(platform::GameObject& object) {
  auto* source = object.GetComponent<platform::AudioSource>();
  if (!source) source = object.AddComponent<platform::AudioSource>();
  source->playOnAwake = false;
  auto* player = object.AddComponent<SoundPlayer>();
  player->_soundsList = GeneratedSounds::SoundsList();
  return player;
}

void SoundPlayer::ResetForTests() {
  played.clear();
  instance = {};
}
