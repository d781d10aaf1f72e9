#include <string>

#include "platform/resource/Resources.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/PingController.h"

namespace GameScenes {
namespace {

// The window the connectivity watch puts over the main panel while the connection is lost:
// a message and the label its dots run in.
void BuildNoInternetMenu(platform::GameObject& root) {
  platform::GameObject* window = CreateChild(&root, "Window");
  CreateLabel(window, "Label", "No internet connection");
  CreateLabel(window, PingController::DOT_LABEL_NAME, "");
}

}  // namespace

void RegisterGameResources() {
  platform::Resources::RegisterTemplate(std::string(PingController::PREFAB_MESSAGE_PATH), BuildNoInternetMenu);
  RegisterCapturePointResources();
  RegisterModePanels();
  RegisterBattleRoyalePanel();
  RegisterRoyaleFinishPanel();
}

}  // namespace GameScenes
