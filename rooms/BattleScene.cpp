#include "rooms/BattleScene.h"

#include "combat/damage/HitLabelSpawner.h"
#include "combat/weapons/WeaponResources.h"
#include "core/ObjectPool.h"
#include "match/BattleController.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UILabel.h"
#include "rooms/CameraController.h"
#include "rooms/CrossPlatformInput.h"
#include "rooms/DesktopInput.h"
#include "rooms/MobileMoveController.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "rooms/PlayerTemplate.h"
#include "server/userdata/Maps.h"
#include "ui/InterfaceController.h"
#include "ui/hud/InterfaceAmmo.h"

namespace {
// How long a pooled shot effect stays before it returns to the pool, seconds.
constexpr double kEffectSeconds = 3.0;
}  // namespace

void BattleScene::Install() {
  PlayerTemplate::Register();
  platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
    if (!ModeController::IsInBattle || !DataTransfer::Maps::MapExistInGDE(scene.Name())) return;
    AddMatchObjects();
  });
}

void BattleScene::AddMatchObjects() {
  platform::GameObject* controls = platform::GameObject::Create("Controls");
  controls->SetActive(false);
  auto* input = controls->AddComponent<CrossPlatformInput>();
  platform::GameObject* desktop = platform::GameObject::Create("DesktopInput");
  desktop->GetTransform().SetParent(&controls->GetTransform(), false);
  input->_desktopInput = desktop->AddComponent<DesktopInput>();
  platform::GameObject* mobile = platform::GameObject::Create("MobileInput");
  mobile->GetTransform().SetParent(&controls->GetTransform(), false);
  input->_mobileInput = mobile->AddComponent<MobileMoveController>();
  controls->SetActive(true);

  // The look camera sits beside the controller under this parent; the controller hands it
  // the own avatar once that is created.
  platform::GameObject* battle = platform::GameObject::Create("Battle");
  platform::GameObject* look = platform::GameObject::Create("CameraController");
  look->GetTransform().SetParent(&battle->GetTransform(), false);
  look->AddComponent<CameraController>();
  platform::GameObject* network = platform::GameObject::Create("NetworkController");
  network->GetTransform().SetParent(&battle->GetTransform(), false);
  network->AddComponent<NetworkController>();

  // The pool the weapons take their tracers, decals and particles from; its templates are
  // set before it wakes.
  platform::GameObject* poolObject = platform::GameObject::Create("ObjectPool");
  poolObject->SetActive(false);
  auto* pool = poolObject->AddComponent<ObjectPool>();
  for (const char* effect : WeaponResources::PooledEffects) {
    auto poolable = std::make_shared<ObjectPool::PoolableTemplate>();
    poolable->templateName = effect;
    poolable->timeToLive = kEffectSeconds;
    pool->PoolableTemplates.push_back(std::move(poolable));
  }
  poolObject->SetActive(true);

  // The battle HUD: its root and the ammunition counter with its label.
  platform::GameObject* hud = platform::GameObject::Create(InterfaceController::HudName);
  hud->AddComponent<InterfaceController>();
  platform::GameObject* ammoPad = platform::GameObject::Create("Pad_Ammo");
  ammoPad->GetTransform().SetParent(&hud->GetTransform(), false);
  platform::GameObject* ammoLabel = platform::GameObject::Create("Label_Ammo");
  ammoLabel->GetTransform().SetParent(&ammoPad->GetTransform(), false);
  auto* ammo = hud->AddComponent<InterfaceAmmo>();
  ammo->_pad_ammo = ammoPad;
  ammo->_label_ammo = ammoLabel->AddComponent<platform::UILabel>();
  ammo->SetActive(false);
  // The floating hit numbers, placed under the battle's UI root.
  if (!platform::GameObject::Find(HitLabelSpawner::UiRootName)) platform::GameObject::Create(HitLabelSpawner::UiRootName);
  hud->AddComponent<HitLabelSpawner>();

  // The match of the mode: its controller, clock and completion into the finish scene. It
  // starts on the next frame, once the scene's objects are all there.
  platform::GameObject* match = platform::GameObject::Create("BattleController");
  match->GetTransform().SetParent(&battle->GetTransform(), false);
  match->AddComponent<BattleController>()->_interfaceContainer = &hud->GetTransform();
}
