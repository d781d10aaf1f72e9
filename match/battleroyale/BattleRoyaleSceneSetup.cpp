#include "match/battleroyale/BattleRoyaleSceneSetup.h"

#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/FlightObjects.h"
#include "match/battleroyale/LootScene.h"
#include "match/battleroyale/StormController.h"
#include "match/battleroyale/StormEffects.h"
#include "match/lootplaces/LootPlaces.h"
#include "match/world/DayNightController.h"
#include "match/world/WorldMotion.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/realtime/NetworkView.h"
#include "rooms/SectorController.h"
#include "ui/MenuController.h"
#include "ui/ObserverPanel.h"

namespace BattleRoyale {

void AddBattleRoyaleObjects() {
  RegisterFlightTemplates();

  platform::GameObject* road = platform::GameObject::Create("BattleRoyaleScene");
  road->AddComponent<platform::NetworkView>()->SetSceneViewId(SceneViewId);
  road->AddComponent<BattleRoyaleScene>();

  platform::GameObject* storm = platform::GameObject::Create("Storm");
  platform::GameObject* edge = platform::GameObject::Create("StormEdge");
  edge->GetTransform().SetParent(&storm->GetTransform(), false);
  storm->AddComponent<StormController>()->stormEdge = &edge->GetTransform();
  AddStormEffects(*storm);
  // The storm's look hides the time of day while the player stands in the storm.
  DayNightController& dayNight = AddDayNightCycle();
  if (platform::Ref<StormEffectController> look = StormEffectController::instance) {
    look->dayNight = platform::Ref<platform::GameObject>(&dayNight.GetGameObject());
  }

  // The match controller comes from the battle scene's common entry, which hands it the HUD;
  // the controller creates the HUD panel.

  // The match's menu stack, where the HUD opens the craft menu.
  if (!MenuController::Instance()) {
    platform::GameObject* menu = platform::GameObject::Create("MenuController");
    platform::GameObject* container = platform::GameObject::Create(MenuController::ContainerName);
    container->GetTransform().SetParent(&menu->GetTransform(), false);
    menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);
  }

  platform::GameObject* observer = platform::GameObject::Create("ObserverPanel");
  observer->AddComponent<ObserverPanel>();
  observer->SetActive(false);

  // The sector streaming, before the loot: the loot's placeholders register with it.
  if (!SectorController::instance) platform::GameObject::Create("SectorController")->AddComponent<SectorController>();
  RegisterLootTemplates();
  AddSceneObjects();
  LootPlaces::Attach();
  WorldMotion::Attach();
}

}  // namespace BattleRoyale
