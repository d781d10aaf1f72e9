/*
 * Measures how loud the playing clip is and switches two visuals by it. Awake prepares the source
 * and a sample buffer that every measurement refills; Update compares the last result with the
 * limit each frame, even between measurements.
 */
#include "ui/AudioClipLoudness.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

void AudioClipLoudness::Awake() {
  auto* source = GetComponent<platform::AudioSource>();
  if (!source) source = GetGameObject().AddComponent<platform::AudioSource>();
  audioSource = platform::Ref<platform::AudioSource>(source);
  if (!audioSource) platform::Log::Warning("AudioClipLoudness.Awake: there was no audioSource set.");
  if (!myTexture) myTexture = platform::Ref<platform::UITexture>(GetComponent<platform::UITexture>());
  clipSampleData.assign(static_cast<size_t>(std::max(sampleDataLength, 0)), 0.0f);
}

void AudioClipLoudness::OnEnable() {
  if (playOnEnable) Play();
}

void AudioClipLoudness::Play() {
  if (!audioSource || clipsForPlay.empty()) return;
  const int pick = platform::Random::Global().Range(0, static_cast<int>(clipsForPlay.size()));
  audioSource->clip = clipsForPlay[static_cast<size_t>(pick)];
  audioSource->Play();
}

void AudioClipLoudness::Update() {
  currentUpdateTime += platform::Time::DeltaTime();
  const bool playing = audioSource && audioSource->IsPlaying() && audioSource->clip;
  // The timer keeps running while nothing plays, so a clip that starts after a pause of at least
  // updateStep is measured in its first frame.
  if (currentUpdateTime >= updateStep && playing) {
    currentUpdateTime = 0.0f;
    audioSource->clip->GetData(std::span<float>(clipSampleData), audioSource->TimeSamples());
    float sum = 0.0f;
    for (float sample : clipSampleData) sum += std::fabs(sample);
    // The mean of the absolute samples times ten: a mean of 0.3 gives 3, above the default limit
    // of 2.5.
    clipLoudness = clipSampleData.empty() ? 0.0f : sum / static_cast<float>(clipSampleData.size()) * 10.0f;
  } else if (!playing) {
    clipLoudness = 0.0f;
  }
  const bool loud = Loud();
  if (testObject && testObject->ActiveSelf() != loud) testObject->SetActive(loud);
  // The texture shares this object: its widget is switched, not the object.
  if (myTexture && myTexture->Enabled() == loud) myTexture->SetEnabled(!loud);
}
