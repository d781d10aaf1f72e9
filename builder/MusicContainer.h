#pragma once
// The background music: one named track at a time on the music player's own audio source,
// chosen by the name of each scene that becomes active and by a few explicit calls. A name
// without a track silences the music. While local setting "SettingsMusic" is false a track is
// set but not played; enabling music plays it. The music player is made from the resource
// "music/MusicContainer" by MusicContainerInstantiator and follows every scene change.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class MusicContainer : public platform::Component {
 public:
  static constexpr const char* ResourcePath = "music/MusicContainer";

  struct Track {
    std::string trackName;
    std::shared_ptr<const platform::AudioClip> clip;
  };

  static inline bool IsReady = false;  // a music player has been created
  static MusicContainer* Instance() { return instance.Get(); }

  std::vector<Track> tracks;
  platform::Ref<platform::AudioSource> _audioSource;

  void PlayTrack(const std::string& nameOfTrack);
  void PlayTrack(const std::shared_ptr<const platform::AudioClip>& music);
  std::shared_ptr<const platform::AudioClip> GetMusic(const std::string& stringKey) const;
  void StopMusic();
  void SetMusicEnabled(bool state);

  // The resource: a looping source and a generated track for every name the client asks for.
  static void RegisterResource();
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline platform::Ref<MusicContainer> instance;
  int sceneListener_ = 0;
};

// Creates the music player a second after start, under its own object, retrying every second
// while the resource is missing. Its object is expected to live for the whole run.
class MusicContainerInstantiator : public platform::Component {
 public:
  static constexpr const char* PREFAB_NAME = "MusicContainer";

 protected:
  void Start() override;

 private:
  platform::Task Instantiate();
};
