// One frame of sound: 32 looping sources mixed at 60 frames a second through our audio layer
// (the sources' per-frame step and the mixer's render of the frame's 735 samples, heard by a
// capture, since a mix nobody hears is not rendered), beside
// OpenAL Soft rendering the same 32 sources on a loopback device of its own with nothing
// around it.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"

namespace {

using namespace platform;

constexpr int kSources = 32;
constexpr int kRate = AudioMixer::SampleRate;

std::vector<float> Tone(int index) {
  const double frequency = 220.0 + 15.0 * index;
  std::vector<float> samples(kRate / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(0.1 * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / kRate));
  }
  return samples;
}

void BM_AudioMixerFrame32(benchmark::State& state) {
  PlatformRuntime::Reset();
  {
    TestWorld world(1.0 / 60.0);
    if (!AudioMixer::Open()) {
      state.SkipWithError("no loopback device");
      return;
    }
    for (int i = 0; i < kSources; ++i) {
      GameObject* object = GameObject::Create("Source" + std::to_string(i));
      auto* source = object->AddComponent<AudioSource>();
      source->playOnAwake = false;
      source->loop = true;
      source->clip = AudioClip::FromSamples("tone" + std::to_string(i), Tone(i), 1, kRate);
      source->Play();
    }
    world.Step();
    // The test world runs no end-of-frame hooks, so the frame's samples are rendered here, as
    // the client's frame does. The capture is started again now and then so that it stays small.
    constexpr int kFramesBetweenClears = 600;
    int framesCaptured = 0;
    AudioMixer::StartCapture();
    for (auto _ : state) {
      world.Step();
      AudioMixer::RenderFrames(kRate / 60);
      if (++framesCaptured == kFramesBetweenClears) {
        AudioMixer::StartCapture();
        framesCaptured = 0;
      }
    }
    benchmark::DoNotOptimize(AudioMixer::Captured().data());
    AudioMixer::StopCapture();
  }
  PlatformRuntime::Reset();
  state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(BM_AudioMixerFrame32)->Unit(benchmark::kMicrosecond);

void BM_OpenAlAloneFrame32(benchmark::State& state) {
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
  if (!device) {
    state.SkipWithError("no loopback device");
    return;
  }
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, kRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  ALCcontext* previous = alcGetCurrentContext();
  ALCcontext* context = alcCreateContext(device, attributes);
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);
  std::vector<ALuint> buffers(kSources), sources(kSources);
  alGenBuffers(kSources, buffers.data());
  alGenSources(kSources, sources.data());
  for (int i = 0; i < kSources; ++i) {
    std::vector<int16_t> pcm;
    for (float sample : Tone(i)) pcm.push_back(static_cast<int16_t>(std::lround(sample * 32767.0f)));
    alBufferData(buffers[i], AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2), kRate);
    alSourcei(sources[i], AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(sources[i], AL_BUFFER, static_cast<ALint>(buffers[i]));
    alSourcei(sources[i], AL_LOOPING, AL_TRUE);
    alSourcePlay(sources[i]);
  }
  std::vector<float> out(static_cast<size_t>(kRate / 60) * 2);
  for (auto _ : state) {
    render(device, out.data(), kRate / 60);
    benchmark::DoNotOptimize(out.data());
  }
  alDeleteSources(kSources, sources.data());
  alDeleteBuffers(kSources, buffers.data());
  alcMakeContextCurrent(previous);
  alcDestroyContext(context);
  alcCloseDevice(device);
  state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(BM_OpenAlAloneFrame32)->Unit(benchmark::kMicrosecond);

}  // namespace
