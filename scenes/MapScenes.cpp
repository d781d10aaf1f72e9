#include <string>

#include "match/world/WorldDecoration.h"
#include "match/world/WorldMotion.h"
#include "platform/log/Log.h"
#include "platform/maps/MapLoader.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Texture.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/storage.h"
#include "server/userdata/Maps.h"
#include "ui/MinimapController.h"

namespace GameScenes {

void BuildMapScene(platform::Scene& scene) {
  // A missing or broken map file is logged by the loader; the scene then stays empty.
  const bool loaded = platform::MapLoader::Load(scene.Name());
  AddCapturePointStuff(scene);
  if (loaded && scene.Name() == Mission) BuildStoryLevel(scene);
  if (loaded) {
    CreateSoundPlayer();
    // What the map marks to move by itself or to dress it.
    WorldMotion::Attach();
    WorldDecoration::Attach();
  }
  RegisterMinimapPicture(scene);
}

void RegisterMinimapPicture(const platform::Scene& map) {
  const std::string name = map.Name();
  platform::Resources::RegisterTexture(MinimapController::MinimapsFolder + name,
                                       [name] { return MinimapController::RenderMapPicture(name); });
}

void RegisterMapScenes(std::span<const std::string> sceneNames) {
  for (const std::string& name : sceneNames) {
    // Training has its own scene, which loads its map itself.
    if (name.empty() || platform::SceneManager::IsRegistered(name)) continue;
    const int index = FirstMapIndex + platform::SceneManager::SceneCountInBuildSettings() - TrainingIndex;
    platform::SceneManager::RegisterScene(name, index, BuildMapScene);
  }
}

void RegisterMapScenesFromCatalog() {
  std::vector<std::string> names;
  for (const auto& [key, data] : DataTransfer::Maps::mapData()) names.push_back(key);
  RegisterMapScenes(names);
}

}  // namespace GameScenes
