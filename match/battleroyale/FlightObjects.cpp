#include "match/battleroyale/FlightObjects.h"

#include "core/PropManager.h"
#include "match/battleroyale/FlightItems.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"
#include "rooms/PlayerManager_2.h"

namespace BattleRoyale {
namespace {

void HangUnder(platform::Transform& object, platform::Transform& parent) {
  object.SetParent(&parent, false);
  object.SetLocalPosition(glm::vec3(0.0f));
  object.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// The owner's avatar of this networked object.
platform::Transform* OwnersAvatar(const platform::NetworkBehaviour& part) {
  const platform::NetworkView* view = part.View();
  return view ? AvatarOfActor(view->OwnerActorNumber()) : nullptr;
}

void DestroyNetworked(platform::NetworkBehaviour& part) {
  platform::GameObject& object = part.GetGameObject();
  if (part.View() && part.View()->IsMine() && platform::SharedRealtime().InRoom()) {
    platform::SharedRealtime().Destroy(&object);
  } else {
    platform::Object::Destroy(&object);
  }
}

}  // namespace

platform::Transform* AvatarOfActor(int actorNumber) {
  for (PlayerManager_2* avatar : PlayerManager_2::All()) {
    if (avatar->ActorNumber() == actorNumber) return &avatar->GetTransform();
  }
  return nullptr;
}

// --- flier ---

platform::GameObject* Parashute::InstantiateOnline(platform::Transform& parent) {
  const std::string& key = PlayerFlightController::CurFlierID;
  if (!FlightItems::Flier(key)) {
    platform::Log::Error("Parashute: no flier \"{}\" in the catalog", key);
    return nullptr;
  }
  return platform::SharedRealtime().Instantiate(std::string(PATH) + key, parent.Position(), glm::quat(1, 0, 0, 0));
}

void Parashute::Start() {
  platform::Transform* avatar = OwnersAvatar(*this);
  if (!avatar) return;  // the shop preview, or an owner whose avatar is gone
  _myParent = platform::Ref<platform::Transform>(avatar);
  HangUnder(GetTransform(), *avatar);
}

void Parashute::OnDestroy() {}

void Parashute::NetworkDestroy() { DestroyNetworked(*this); }

// --- trail ---

const std::vector<std::string>& TrailPlayer::PointsNamesFull() {
  static const std::vector<std::string> names{"Trail_Hand_Right", "Trail_Hand_Left", "Trail_Leg_Right", "Trail_Leg_Left"};
  return names;
}

const std::vector<std::string>& TrailPlayer::PointsNamesArmsOnly() {
  static const std::vector<std::string> names{"Trail_Hand_Right", "Trail_Hand_Left"};
  return names;
}

platform::GameObject* TrailPlayer::InstantiateOnline(platform::Transform& parent) {
  const std::string& key = PlayerFlightController::CurTrailID;
  if (!FlightItems::Trail(key)) {
    platform::Log::Error("TrailPlayer: no trail \"{}\" in the catalog", key);
    return nullptr;
  }
  const std::string name = parent.GetGameObject().Name();
  return platform::SharedRealtime().Instantiate(PATH_CONTROLLER, parent.Position(), glm::quat(1, 0, 0, 0), 0,
                                                {platform::RealtimeValue(name), platform::RealtimeValue(key)});
}

void TrailPlayer::Start() {
  const platform::NetworkView* view = View();
  if (view && view->InstantiationData().size() > 1) {
    const std::string* key = view->InstantiationData()[1].TryGet<std::string>();
    TrailId = key ? *key : std::string();
  }
  if (!FlightItems::Trail(TrailId)) {
    platform::Log::Warning("TrailPlayer: trail \"{}\" is not in the catalog; no trail shown", TrailId.substr(0, 64));
    TrailId.clear();
    return;
  }
  platform::Transform* avatar = OwnersAvatar(*this);
  if (!avatar) return;
  HangUnder(GetTransform(), *avatar);
  SpawnTrails(*avatar);
}

void TrailPlayer::SpawnTrails(platform::Transform& root) {
  const platform::GameDataRecord* item = FlightItems::Trail(TrailId);
  if (!item) return;
  const bool armsOnly = item->FindInt("OnlyArms").value_or(0) == 1;
  for (const std::string& name : armsOnly ? PointsNamesArmsOnly() : PointsNamesFull()) {
    if (platform::Transform* point = PropManager::FindTransform(&root, name)) {
      _trailPoints.emplace_back(point);
      platform::Resources::Instantiate(std::string(PATH_IN_GAME) + TrailId, point);
    }
  }
}

void TrailPlayer::OnDestroy() {
  for (const platform::Ref<platform::Transform>& point : _trailPoints) {
    if (!point) continue;
    for (int i = point->ChildCount() - 1; i >= 0; --i) platform::Object::Destroy(&point->GetChild(i)->GetGameObject());
  }
}

void TrailPlayer::NetworkDestroy() { DestroyNetworked(*this); }

void RegisterFlightTemplates() {
  for (const platform::GameDataRecord* record : platform::SharedGameData().Records(FlightItems::Schema)) {
    const std::string key(record->Key());
    if (FlightItems::Flier(key)) {
      platform::Resources::RegisterTemplate(std::string(Parashute::PATH) + key, [key](platform::GameObject& root) {
        root.AddComponent<platform::NetworkView>();
        root.AddComponent<Parashute>()->ItemId = key;
      });
    } else {
      platform::Resources::RegisterTemplate(std::string(TrailPlayer::PATH_IN_GAME) + key, [](platform::GameObject&) {});
    }
  }
  platform::Resources::RegisterTemplate(TrailPlayer::PATH_CONTROLLER, [](platform::GameObject& root) {
    root.AddComponent<platform::NetworkView>();
    root.AddComponent<TrailPlayer>();
  });
}

}  // namespace BattleRoyale
