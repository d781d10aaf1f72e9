#include "builder/MusicContainer.h"
#include "core/PrefsControl.h"
#include "core/startup/GameStartController.h"
#include "core/startup/LoadingProgressBar.h"
#include "match/LevelController.h"
#include "match/world/DeveloperTools.h"
#include "platform/ui/UISprite.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/PostponeController.h"
#include "ui/CursorController.h"
#include "ui/MenuController.h"
#include "ui/UIBanController.h"
#include "ui/WidgetLayout.h"

namespace GameScenes {
namespace {

platform::GameObject* CreateWindow(platform::GameObject* root, std::string_view name, std::string text) {
  platform::GameObject* window = CreateChild(root, name);
  WidgetLayout::Sprite(*window, 520, 200, {0.1f, 0.11f, 0.14f, 0.95f});
  platform::UILabel* label = WidgetLayout::Style(CreateLabel(window, "Text", std::move(text)), 26);
  label->overflow = platform::UILabel::Overflow::ResizeHeight;
  label->SetSize(480, label->height);
  window->SetActive(false);
  return window;
}

LoadingProgressBar* CreateProgressBar(platform::GameObject* root) {
  platform::GameObject* owner = CreateChild(root, "LoadingProgressBar");
  platform::GameObject* holder = CreateChild(owner, "Bar");
  WidgetLayout::Anchor(*owner, platform::UIPivot::Bottom, {0.0f, 80.0f});
  WidgetLayout::Sprite(*holder, 640, 22, {0.1f, 0.11f, 0.14f, 0.9f});
  platform::GameObject* fillObject = CreateChild(holder, "Fill");
  auto* fill = WidgetLayout::Sprite(*fillObject, 636, 18, {0.3f, 0.75f, 0.35f, 1.0f});
  fill->pivot = platform::UIPivot::Left;
  WidgetLayout::Place(*fillObject, {-318.0f, 0.0f});
  fill->spriteName = "progress_fill";
  platform::UILabel* story = WidgetLayout::Style(CreateLabel(holder, "Story", ""), 20);
  story->overflow = platform::UILabel::Overflow::ResizeHeight;
  story->SetSize(900, story->height);
  WidgetLayout::Place(story->GetGameObject(), {0.0f, 44.0f});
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
  // Frees or locks the mouse cursor by the scene, the panels and the match, for the whole run.
  platform::GameObject* cursor = platform::GameObject::Create("CursorController");
  cursor->AddComponent<CursorController>();
  platform::Object::DontDestroyOnLoad(cursor);
  // Makes the music player, which follows every scene change from then on.
  platform::GameObject* music = platform::GameObject::Create("MusicContainerInstantiator");
  music->AddComponent<MusicContainerInstantiator>();
  platform::Object::DontDestroyOnLoad(music);
  // Logs every scene load and clears the in-battle flag when the garage loads.
  platform::GameObject* sceneLog = platform::GameObject::Create("SceneLoadingLogger");
  sceneLog->AddComponent<SceneLoadingLogger>();
  platform::Object::DontDestroyOnLoad(sceneLog);

  platform::GameObject* root = CreateUIRoot("StartUI");
  CreateProgressBar(root);
  platform::GameObject* noInternet = CreateWindow(root, "WindowNoInternet", "No internet connection");
  platform::GameObject* versionBlock = CreateWindow(root, "WindowVersionBlock", "Please update the game");
  platform::UILabel* version = WidgetLayout::Style(CreateLabel(root, "Version", ""), 16, {0.7f, 0.7f, 0.7f, 1.0f});
  WidgetLayout::Anchor(version->GetGameObject(), platform::UIPivot::BottomRight, {-12.0f, 10.0f});
  platform::UILabel* notice = WidgetLayout::Style(CreateLabel(root, "Notice", ""), 20);
  WidgetLayout::Anchor(notice->GetGameObject(), platform::UIPivot::Top, {0.0f, -30.0f});
  platform::UILabel* playerId = WidgetLayout::Style(CreateLabel(root, "PlayerId", ""), 16, {0.7f, 0.7f, 0.7f, 1.0f});
  WidgetLayout::Anchor(playerId->GetGameObject(), platform::UIPivot::BottomLeft, {12.0f, 10.0f});
  UIBanController::Create(*root);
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
