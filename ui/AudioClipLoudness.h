#pragma once
// Shows one visual while its own audio source sounds loud and another while it is quiet: the
// loudness is measured every updateStep seconds from the samples at the play position.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UITexture.h"

class AudioClipLoudness : public platform::Component {
 public:
  bool playOnEnable = false;
  // Shown while loud.
  platform::Ref<platform::GameObject> testObject;
  // The texture widget on this object, shown while quiet.
  platform::Ref<platform::UITexture> myTexture;
  std::vector<std::shared_ptr<const platform::AudioClip>> clipsForPlay;
  float updateStep = 0.1f;
  int sampleDataLength = 1024;
  float lowerLimit = 2.5f;

  // Plays a clip picked at random from clipsForPlay.
  void Play();
  float Loudness() const { return clipLoudness; }
  bool Loud() const { return clipLoudness > lowerLimit; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  platform::Ref<platform::AudioSource> audioSource;
  float currentUpdateTime = 0.0f;
  std::vector<float> clipSampleData;
  float clipLoudness = 0.0f;
};
