/*
 * Plays a clip and its one-shots by keeping its own clocks, with mixer voices alongside to make
 * the sound. The clocks never read the voices back, so positions and End events come out the same
 * when no device opens. Play and PlayOneShot start a sound and note the frame; Update then brings
 * the current settings to the voices and moves the clocks on by real time times pitch. Starts,
 * stops and ends go to AudioLog, while Pause and UnPause leave no event.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// A lasting string, because ClipName returns a reference.
const std::string kNoClip = "(none)";

const std::string& ClipName(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->Name() : kNoClip; }

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

// Reaches the voices at once, including one-shots already playing.
void AudioSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) return Log::Warning("AudioSource {}: volume {} ignored", Name(), volume);
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  SyncVoices();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return Log::Warning("AudioSource {}: pitch {} ignored", Name(), pitch);
  pitch_ = std::clamp(pitch, -3.0f, 3.0f);
  SyncVoices();
}

// The voices hear the source's own gain; the master volume is the mixer's listener gain.
void AudioSource::SyncVoices() {
  // mute and loop are plain fields that can change without a call, so Update runs this to pick
  // them up. Values a voice already has cost no OpenAL call.
  const float gain = mute ? 0.0f : volume_;
  if (voice_) {
    voice_->SetGain(gain);
    voice_->SetPitch(pitch_);
    voice_->SetLooping(loop);
  }
  for (OneShot& shot : oneShots_) {
    if (!shot.voice) continue;
    shot.voice->SetGain(gain * shot.volumeScale);
    shot.voice->SetPitch(pitch_);
  }
}

// The figure for the log: volume 0.5, scale 0.5 and master 0.8 give 0.2. The voices get theirs
// without the master volume, which would otherwise count twice.
float AudioSource::EffectiveVolume(float volumeScale) const {
  return mute ? 0.0f : volume_ * volumeScale * AudioListener::Volume();
}

void AudioSource::Record(AudioEventKind kind, const std::string& clipName, float volume) const {
  AudioEvent event;
  event.kind = kind;
  event.sourceName = Name();
  event.clipName = clipName;
  event.volume = volume;
  event.frame = static_cast<int>(Time::FrameCount());
  event.time = Time::UnscaledTimeAsDouble();
  AudioLog::Record(std::move(event));
}

bool AudioSource::CanPlay(const char* what) const {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource {}: {} refused on a disabled or inactive source", Name(), what);
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) return Log::Warning("AudioSource {}: Play without a clip", Name());
  // A paused clip goes on from time_; otherwise the clip starts over, even when it is already
  // playing.
  const bool resume = paused_;
  if (!paused_) time_ = 0.0f;
  paused_ = false;
  playing_ = true;
  startFrame_ = Time::FrameCount();
  if (!voice_) voice_ = std::make_unique<AudioVoice>();
  if (resume) {
    voice_->Resume();
  } else {
    voice_->Play(clip, loop, mute ? 0.0f : volume_, pitch_);
  }
  Record(AudioEventKind::Play, clip->Name(), EffectiveVolume());
}

void AudioSource::Stop() {
  // Read before the state is cleared. OnDisable stops the source whether or not it plays, and a
  // silent one should leave no Stop event.
  const bool wasSounding = playing_ || paused_ || !oneShots_.empty();
  playing_ = paused_ = false;
  time_ = 0.0f;
  // Destroying the shots destroys their voices, which stops them. They get no End events, only the
  // one Stop below.
  oneShots_.clear();
  if (voice_) voice_->Stop();
  if (wasSounding) Record(AudioEventKind::Stop, ClipName(clip), 0.0f);
}

// Holds the main clip only; one-shots play on.
void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  // Counts as a start, so the current frame's time is not added.
  startFrame_ = Time::FrameCount();
  if (voice_) voice_->Resume();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!oneShot) return Log::Warning("AudioSource {}: PlayOneShot without a clip", Name());
  if (!std::isfinite(volumeScale) || volumeScale < 0.0f) {
    Log::Warning("AudioSource {}: one-shot volume scale {} taken as 1", Name(), volumeScale);
    volumeScale = 1.0f;
  }
  Record(AudioEventKind::OneShot, oneShot->Name(), EffectiveVolume(volumeScale));
  auto voice = std::make_unique<AudioVoice>();
  voice->Play(oneShot, false, (mute ? 0.0f : volume_) * volumeScale, pitch_);
  // remaining starts at the clip's length and is counted down by AdvanceOneShots; the shot holds
  // the clip and its voice until then.
  oneShots_.push_back(OneShot{oneShot, oneShot->Length(), Time::FrameCount(), volumeScale, std::move(voice)});
}

void AudioSource::SetTime(float seconds) {
  const float length = clip ? clip->Length() : 0.0f;
  // On a clip of 3 s, 5 becomes 3 and -1 becomes 0. A non-finite time, or no clip, gives 0.
  time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
  if (voice_) voice_->SetOffset(time_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

size_t AudioSource::TimeSamples() const {
  if (!clip) return 0;
  // Worked out in double: a float holds whole numbers exactly only up to 16777216, about 380 s at
  // 44100. 0.5 s at 44100 gives 22050.
  return static_cast<size_t>(static_cast<double>(time_) * clip->Frequency());
}

// The seconds already include the pitch.
void AudioSource::AdvanceClip(float seconds) {
  if (!playing_ || !clip || startFrame_ == Time::FrameCount()) return;
  time_ += seconds;
  const float length = clip->Length();
  if (time_ < length) return;
  if (loop) {
    // Keeps the overshoot, so a loop does not drift: on a 3 s clip, 2.9 + 0.25 goes on at 0.15.
    // Length 0 is kept out because fmod by 0 is not a number.
    time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
    return;
  }
  playing_ = false;
  time_ = 0.0f;
  Record(AudioEventKind::End, clip->Name(), 0.0f);
}

void AudioSource::AdvanceOneShots(float seconds) {
  const int64_t frame = Time::FrameCount();
  // The names are copied because erasing a shot may free its clip; the events are recorded once
  // the list is settled.
  std::vector<std::string> ended;
  std::erase_if(oneShots_, [&](OneShot& shot) {
    if (shot.startFrame == frame) return false;
    shot.remaining -= seconds;
    if (shot.remaining > 0.0f) return false;
    ended.push_back(shot.clip->Name());
    return true;
  });
  for (const auto& name : ended) Record(AudioEventKind::End, name, 0.0f);
}

void AudioSource::Update() {
  SyncVoices();
  // A frame of 0.02 s at pitch -2 advances the clocks by 0.04 s.
  const float seconds = Time::UnscaledDeltaTime() * std::fabs(pitch_);
  AdvanceClip(seconds);
  AdvanceOneShots(seconds);
}

}  // namespace platform
