#include "ui/MenuController.h"

#include "ads/AdsBannerDisplayer.h"
#include "core/CoreReset.h"
#include "match/ExpController.h"
#include "platform/scene/SceneManager.h"
#include "rewards/OffersManager.h"
#include "rewards/OfferwallPrizes.h"
#include "server/storage.h"
#include "social/NewsController.h"
#include "tasks/TaskPanel.h"
#include "ui/EnterNamePanel.h"
#include "ui/PanelGetPrize.h"
#include "ui/SocialServicePanelController.h"

namespace {
const bool registered = CoreReset::Register(&MenuController::ResetForTests);
}

int MenuController::OpenedMenuCount() const {
  const platform::GameObject* container = Container.Get();
  if (container == nullptr) return 0;
  const platform::Transform& transform = container->GetTransform();
  int open = 0;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (transform.GetChild(i)->GetGameObject().ActiveSelf()) ++open;
  }
  return open;
}

void MenuController::Awake() {
  instance = platform::Ref<MenuController>(this);
  if (!Container) {
    if (platform::Transform* child = GetTransform().Find(ContainerName)) {
      Container = platform::Ref<platform::GameObject>(&child->GetGameObject());
    }
  }
}

void MenuController::OnEnable() {
  instance = platform::Ref<MenuController>(this);
  if (platform::SceneManager::GetActiveScene().Name() == storage::Scene::GARAGE_PLAYER) {
    garageChain = StartTask(GarageAutoOpen());
  }
}

void MenuController::OnDisable() { StopTask(garageChain); }

platform::Task MenuController::GarageAutoOpen() {
  // One wait object for every step: each step runs once the panel of the step before, if
  // it opened one, has been closed.
  const platform::WaitUntil noPanelOpen([this] { return OpenedMenuCount() == 0; });
  co_await platform::WaitForEndOfFrame{};
  co_await platform::WaitForEndOfFrame{};
  co_await noPanelOpen;
  EnterNamePanel::Open();
  co_await noPanelOpen;
  TaskPanel::AutoOpen();
  co_await noPanelOpen;
  OffersManager::AutoOpenPanel();
  co_await noPanelOpen;
  NewsController::Instance().OpenNewsPanel();
  co_await noPanelOpen;
  ExpController::TryShowLevelUp();
  co_await noPanelOpen;
  PanelGetPrize::Show(OfferwallPrizes::Prizes());
  co_await noPanelOpen;
  SocialServicePanelController::CheckPlayerIsConnectedToServices();
  AdsBannerDisplayer::HideBanner();
}
