#include "match/battleroyale/BattleRoyaleSceneSetup.h"

#include "match/BattleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/FlightItems.h"
#include "match/battleroyale/FlightObjects.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "match/battleroyale/StormController.h"
#include "match/lootplaces/LootPlaces.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/realtime/NetworkView.h"
#include "ui/ObserverPanel.h"

namespace BattleRoyale {

void AddBattleRoyaleObjects() {
  RegisterFlightTemplates();
  if (PlayerFlightController::CurFlierID.empty()) PlayerFlightController::CurFlierID = FlightItems::FirstFlier();
  if (PlayerFlightController::CurTrailID.empty()) PlayerFlightController::CurTrailID = FlightItems::FirstTrail();

  platform::GameObject* road = platform::GameObject::Create("BattleRoyaleScene");
  road->AddComponent<platform::NetworkView>()->SetSceneViewId(SceneViewId);
  road->AddComponent<BattleRoyaleScene>();

  platform::GameObject* storm = platform::GameObject::Create("Storm");
  platform::GameObject* edge = platform::GameObject::Create("StormEdge");
  edge->GetTransform().SetParent(&storm->GetTransform(), false);
  storm->AddComponent<StormController>()->stormEdge = &edge->GetTransform();

  // The match controller's scene entry; the controller creates the HUD panel.
  platform::GameObject::Create("BattleRoyaleMatch")->AddComponent<BattleController>();

  platform::GameObject* observer = platform::GameObject::Create("ObserverPanel");
  observer->AddComponent<ObserverPanel>();
  observer->SetActive(false);

  LootPlaces::Attach();
}

}  // namespace BattleRoyale
