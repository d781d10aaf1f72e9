#include <utility>

#include "core/BackgroundSwitcher.h"
#include "match/ExpController.h"
#include "platform/ui/UISprite.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/PingController.h"
#include "social/ChatController.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "ui/GlobalMessage.h"
#include "ui/MainScreenController.h"
#include "ui/MenuController.h"

namespace GameScenes {
namespace {

// The seasonal dressings of the garage, one object each.
void CreateBackgrounds() {
  platform::GameObject* backgrounds = CreateChild(nullptr, "Backgrounds");
  auto* switcher = backgrounds->AddComponent<BackgroundSwitcher>();
  const std::pair<const char*, BackgroundType> kinds[] = {
      {"Default", BackgroundType::Default}, {"Winter", BackgroundType::Winter}, {"Halloween", BackgroundType::Halloween}};
  for (const auto& [name, type] : kinds) {
    Background background;
    background.backgroundType = type;
    background.activateObjects.emplace_back(CreateChild(backgrounds, name));
    background.ambientColor = {128, 128, 128, 255};
    switcher->_backgrounds.push_back(std::move(background));
  }
}

// The experience bar: the level number and the progress toward the next level.
void CreateExpBar(platform::GameObject* root) {
  platform::GameObject* bar = CreateChild(root, "ExpBar");
  auto* exp = bar->AddComponent<ExpController>();
  exp->levelLabel = platform::Ref<platform::UILabel>(CreateLabel(bar, "Level", ""));
  exp->progressSprite = platform::Ref<platform::UISprite>(CreateChild(bar, "Progress")->AddComponent<platform::UISprite>());
}

// The toast line, hidden until a text comes; built inactive so that it wakes with its parts.
void CreateToast(platform::GameObject* root) {
  platform::GameObject* toastObject = CreateChild(root, "GlobalMessage");
  toastObject->SetActive(false);
  platform::GameObject* line = CreateChild(toastObject, "Message");
  line->SetActive(false);
  auto* mover = line->AddComponent<platform::TweenPosition>();
  mover->from = glm::vec3(0.0f, 60.0f, 0.0f);
  auto* toast = toastObject->AddComponent<GlobalMessage>();
  toast->_messageObject = line;
  toast->_message = CreateLabel(line, "Text", "");
  toast->_mover = mover;
  toastObject->SetActive(true);
}

// The main screen with its two groups; the build group shows only in the build screens.
void CreateMainScreen(platform::GameObject* root) {
  platform::GameObject* screenObject = CreateChild(root, "MainScreen");
  platform::GameObject* main = CreateChild(screenObject, "Main");
  platform::GameObject* build = CreateChild(screenObject, "Build");
  build->SetActive(false);
  auto* screen = screenObject->AddComponent<MainScreenController>();
  screen->_main = {platform::Ref<platform::GameObject>(main)};
  screen->_building = {platform::Ref<platform::GameObject>(build)};
}

}  // namespace

// The garage. Its menu stack runs the garage's automatic panels; the connectivity watch
// puts its window over the main panel while the connection is lost; the rest of the garage
// work (deadline actions, offers, booster, mode reset, battle statistics) follows the
// scene-loaded notification in the services that own it.
void BuildGaragePlayer(platform::Scene&) {
  CreateBackgrounds();
  platform::GameObject* root = CreateUIRoot("GarageUI");
  CreateLabel(root, "Title", "Garage");
  CreateExpBar(root);
  CreateChild(root, PingController::PANEL_NAME)->AddComponent<PingController>();
  CreateMainScreen(root);
  CreateToast(root);
  platform::GameObject* menu = CreateChild(root, "MenuController");
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);
  // The chat connection; it moves itself to the scene root and outlives the garage while a
  // party needs it.
  CreateChild(nullptr, "ChatController")->AddComponent<ChatController>();
}

}  // namespace GameScenes
