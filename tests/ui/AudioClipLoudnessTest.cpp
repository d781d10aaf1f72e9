// The loudness of a playing clip, read from its samples at the play position: a loud stretch
// shows the loud visual and switches the texture off, a quiet stretch and a stopped source
// turn both back; the clip read wraps at the end of a looping clip.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/TestWorld.h"
#include "platform/ui/UITexture.h"
#include "tests/support/CleanRun.h"
#include "ui/AudioClipLoudness.h"

namespace {

constexpr int kRate = 8000;

// Half a second at amplitude 0.5 (loudness 5), then half a second at 0.1 (loudness 1).
std::shared_ptr<const platform::AudioClip> LoudThenQuiet() {
  std::vector<float> samples(kRate);
  for (int i = 0; i < kRate; ++i) samples[static_cast<size_t>(i)] = (i % 2 ? -1.0f : 1.0f) * (i < kRate / 2 ? 0.5f : 0.1f);
  return platform::AudioClip::FromSamples("voice", std::move(samples), 1, kRate);
}

TEST(AudioClipLoudnessTest, TheVisualsFollowTheLoudnessAtThePlayPosition) {
  platform::TestWorld world;
  world.SetFrameSeconds(0.05);
  platform::GameObject* host = platform::GameObject::Create("Speaker");
  host->SetActive(false);
  auto* texture = host->AddComponent<platform::UITexture>();
  platform::GameObject* mouth = platform::GameObject::Create("Mouth");
  mouth->SetActive(false);
  auto* loudness = host->AddComponent<AudioClipLoudness>();
  loudness->testObject = platform::Ref<platform::GameObject>(mouth);
  loudness->clipsForPlay = {LoudThenQuiet()};
  loudness->playOnEnable = true;
  host->SetActive(true);
  ASSERT_NE(host->GetComponent<platform::AudioSource>(), nullptr) << "a source is added when the object has none";

  world.Step(3);
  EXPECT_TRUE(loudness->Loud()) << loudness->Loudness();
  EXPECT_NEAR(loudness->Loudness(), 5.0f, 0.01f);
  EXPECT_TRUE(mouth->ActiveSelf());
  EXPECT_FALSE(texture->Enabled());

  world.RunFor(0.5);
  EXPECT_NEAR(loudness->Loudness(), 1.0f, 0.01f) << "the quiet half";
  EXPECT_FALSE(mouth->ActiveSelf());
  EXPECT_TRUE(texture->Enabled());

  host->GetComponent<platform::AudioSource>()->Stop();
  world.Step();
  EXPECT_EQ(loudness->Loudness(), 0.0f) << "a stopped source is silent";
}

TEST(AudioClipLoudnessTest, AClipReadWrapsAtItsEndAndAClipWithoutSamplesIsSilent) {
  auto clip = platform::AudioClip::FromSamples("steps", {1, 2, 3, 4, 5, 6}, 2, kRate);  // three stereo frames
  std::array<float, 4> data{};
  EXPECT_TRUE(clip->GetData(data, 2));
  EXPECT_EQ(data, (std::array<float, 4>{5, 6, 1, 2}));
  EXPECT_TRUE(clip->GetData(data, 7)) << "an offset past the end starts over";
  EXPECT_EQ(data, (std::array<float, 4>{3, 4, 5, 6}));
  data.fill(9);
  EXPECT_FALSE(platform::AudioClip::Create("empty", 1.0f)->GetData(data, 0));
  EXPECT_EQ(data, (std::array<float, 4>{0, 0, 0, 0}));
}

}  // namespace
