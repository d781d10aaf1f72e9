/*
 * Plays one looping clip at a time, chosen by name when the active scene changes or on request. A
 * name is looked up in the track list filled by the registered template, and the clip overload
 * then decides between playing, continuing and silence. The instantiator polls for that template
 * and creates the container, whose Awake publishes the instance and starts listening for scenes.
 */
#include "builder/MusicContainer.h"

#include "builder/GeneratedSounds.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"
#include "server/storage.h"

namespace {

// Every name the client asks music for: the scenes that become active, the story and
// training starts and the garage backgrounds.
constexpr const char* kTrackNames[] = {
    storage::Scene::LOADING,         storage::Scene::GARAGE_PLAYER,   storage::Scene::TRAINING,
    storage::Scene::FINISH_BATTLE,   storage::Scene::BUILDER,         storage::Scene::MAP_WONDERFUL_HOUSE,
    storage::Scene::MAP_FORT,        storage::Scene::MAP_CLASH_BOYAN, storage::Scene::MAP_LABORATORY,
    storage::Scene::MAP_TURBINE_MAP, storage::Scene::MAP_POSTAPPOCALIPSE, storage::Scene::BATTLE_ROYALE,
    "Mission1",                      "TrainingYard",                  "DefaultMenu",
    "WinterMenu",                    "HalloweenMenu"};

// Music counts as on until a setting has been stored.
bool MusicSetting() { return platform::Storage::Protected().GetBool(storage::Prefs::SettingsMusic, true); }

}  // namespace

void MusicContainer::Awake() {
  _audioSource = GetComponent<platform::AudioSource>();
  instance = platform::Ref<MusicContainer>(this);
  IsReady = true;
  platform::Ref<MusicContainer> self(this);
  // Awake starts no track itself; the scene already active stays silent until a change or a
  // PlayTrack call.
  sceneListener_ = platform::SceneManager::ActiveSceneChanged().Add([self](platform::Scene, platform::Scene active) {
    if (self) self->PlayTrack(active.Name());
  });
}

void MusicContainer::OnDestroy() { platform::SceneManager::ActiveSceneChanged().Remove(sceneListener_); }

// An unknown name yields a null clip, which stops the music, so a scene without a track is silent.
void MusicContainer::PlayTrack(const std::string& nameOfTrack) { PlayTrack(GetMusic(nameOfTrack)); }

void MusicContainer::PlayTrack(const std::shared_ptr<const platform::AudioClip>& music) {
  if (!_audioSource) return;
  if (!music) {
    _audioSource->clip = nullptr;
    _audioSource->Stop();
    return;
  }
  // Asking for the clip already set leaves it running from its current position, so moving between
  // scenes with the same clip does not restart it.
  if (_audioSource->clip != music) {
    _audioSource->Stop();
    _audioSource->clip = music;
  }
  // With music switched off the clip is still assigned above, so that SetMusicEnabled can start it
  // later.
  if (!MusicSetting()) {
    _audioSource->Stop();
  } else if (!_audioSource->IsPlaying()) {
    _audioSource->Play();
  }
}

// The name must match exactly, and the first match wins.
std::shared_ptr<const platform::AudioClip> MusicContainer::GetMusic(const std::string& stringKey) const {
  for (const Track& track : tracks) {
    if (track.trackName == stringKey) return track.clip;
  }
  return nullptr;
}

void MusicContainer::StopMusic() {
  if (_audioSource) _audioSource->Stop();
}

// Acts on the given state alone and neither reads nor stores the setting; the caller has to keep
// the two in step. Enabling without a clip leaves the source stopped.
void MusicContainer::SetMusicEnabled(bool state) {
  if (!_audioSource) return;
  if (!state || !_audioSource->clip) {
    _audioSource->Stop();
  } else if (!_audioSource->IsPlaying()) {
    _audioSource->Play();
  }
}

void MusicContainer::RegisterResource() {
  // A repeated call leaves the existing template alone.
  if (platform::Resources::LoadTemplate(ResourcePath)) return;
  platform::Resources::RegisterTemplate(ResourcePath, [](platform::GameObject& root) {
    auto* source = root.AddComponent<platform::AudioSource>();
    source->loop = true;
    // The source must not start by itself, since the clip is chosen later and the music setting
    // has to be checked first.
    source->playOnAwake = false;
    source->SetVolume(0.5f);
    auto* music = root.AddComponent<MusicContainer>();
    for (const char* name : kTrackNames) music->tracks.push_back(Track{name, GeneratedSounds::MusicClip(name)});
  });
}

void MusicContainer::ResetForTests() {
  IsReady = false;
  instance = {};
}

void MusicContainerInstantiator::Start() { StartTask(Instantiate()); }

platform::Task MusicContainerInstantiator::Instantiate() {
  const std::string path = std::string("music/") + PREFAB_NAME;
  // Looks once a second, first after one second, and has no time limit. It ends after creating one
  // container.
  while (true) {
    co_await platform::WaitForSeconds(1.0f);
    if (platform::Resources::LoadTemplate(path)) {
      platform::Log::Info("<color=maroon>Instantiate musicContainer</color>");
      platform::Resources::Instantiate(path, &GetTransform());
      co_return;
    }
  }
}
