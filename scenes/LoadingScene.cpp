#include "core/loading/LoadingMode.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"

namespace GameScenes {

// The light scene shown while the garage loads behind it: a full-screen panel with the
// mode being loaded.
void BuildLoading(platform::Scene&) {
  platform::GameObject* root = CreateUIRoot("LoadingUI", 100);
  CreateSoundPlayer();
  CreateLabel(root, "Label", "Loading");
  platform::GameObject* mode = CreateChild(root, "LoadingMode");
  CreateLabel(mode, LoadingMode::ModeChildName, "");
  mode->AddComponent<LoadingMode>();
}

}  // namespace GameScenes
