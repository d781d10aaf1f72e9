#include "builder/MusicContainer.h"
#include "core/PrefsControl.h"
#include "core/startup/GameStartController.h"
#include "core/startup/LoadingProgressBar.h"
#include "match/LevelController.h"
#include "platform/ui/UISprite.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/PostponeController.h"
#include "ui/MenuController.h"

namespace GameScenes {
namespace {

platform::GameObject* CreateWindow(platform::GameObject* root, std::string_view name, std::string text) {
  platform::GameObject* window = CreateChild(root, name);
  CreateLabel(window, "Text", std::move(text));
  window->SetActive(false);
  return window;
}

LoadingProgressBar* CreateProgressBar(platform::GameObject* root) {
  platform::GameObject* owner = CreateChild(root, "LoadingProgressBar");
  platform::GameObject* holder = CreateChild(owner, "Bar");
  auto* fill = CreateChild(holder, "Fill")->AddComponent<platform::UISprite>();
  fill->spriteName = "progress_fill";
  platform::UILabel* story = CreateLabel(holder, "Story", "");
  auto* bar = owner->AddComponent<LoadingProgressBar>();
  bar->holder = platform::Ref<platform::GameObject>(holder);
  bar->progressBar = platform::Ref<platform::UISprite>(fill);
  bar->storyUI = platform::Ref<platform::UILabel>(story);
  return bar;
}

}  // namespace

// The start screen: the settings defaults, the progress bar, the no-internet and version-block windows, the version,
// notice and player-id labels, a menu stack for the panels start-up opens, and the start
// controller, which is set up before it wakes so that its creation phase finds its widgets.
void BuildStart(platform::Scene&) {
  // Only this component loads the stored failed writes, so it must exist from the start.
  DataTransfer::Postpone::PostponeController::Instance();
  // Records the screen size and picks the effects quality on a first run, at its creation.
  platform::GameObject::Create("PrefsControl")->AddComponent<PrefsControl>();
  // Hears the configuration's arrival for the level table, which lives on for the whole run.
  platform::GameObject* levels = platform::GameObject::Create("LevelController");
  levels->AddComponent<LevelController>();
  platform::Object::DontDestroyOnLoad(levels);
  // Makes the music player, which follows every scene change from then on.
  platform::GameObject* music = platform::GameObject::Create("MusicContainerInstantiator");
  music->AddComponent<MusicContainerInstantiator>();
  platform::Object::DontDestroyOnLoad(music);

  platform::GameObject* root = CreateUIRoot("StartUI");
  CreateProgressBar(root);
  platform::GameObject* noInternet = CreateWindow(root, "WindowNoInternet", "No internet connection");
  platform::GameObject* versionBlock = CreateWindow(root, "WindowVersionBlock", "Please update the game");
  platform::UILabel* version = CreateLabel(root, "Version", "");
  platform::UILabel* notice = CreateLabel(root, "Notice", "");
  platform::UILabel* playerId = CreateLabel(root, "PlayerId", "");
  platform::GameObject* menu = CreateChild(root, "MenuController");
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);

  platform::GameObject* controllerObject = platform::GameObject::Create("GameStartController");
  controllerObject->SetActive(false);
  auto* controller = controllerObject->AddComponent<GameStartController>();
  controller->noInternetWindow = platform::Ref<platform::GameObject>(noInternet);
  controller->versionBlockWindow = platform::Ref<platform::GameObject>(versionBlock);
  controller->versionLabel = platform::Ref<platform::UILabel>(version);
  controller->noticeLabel = platform::Ref<platform::UILabel>(notice);
  controller->playerIdLabel = platform::Ref<platform::UILabel>(playerId);
  controllerObject->SetActive(true);
}

}  // namespace GameScenes
