#include "platform/maps/MapLoader.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"

namespace GameScenes {

// The training level's least scene until training is built: its map, and where it is.
void BuildTraining(platform::Scene& scene) {
  platform::MapLoader::Load(scene.Name());
  RegisterMinimapPicture(scene);
  platform::GameObject* root = CreateUIRoot("TrainingUI");
  CreateSoundPlayer();
  CreateLabel(root, "Title", "Training");
}

}  // namespace GameScenes
