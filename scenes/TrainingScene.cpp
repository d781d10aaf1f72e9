#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"

namespace GameScenes {

// The training level's least scene until training is built: it only shows where it is.
void BuildTraining(platform::Scene&) {
  platform::GameObject* root = CreateUIRoot("TrainingUI");
  CreateLabel(root, "Title", "Training");
}

}  // namespace GameScenes
