/*
 * Creates, hangs and destroys the flier and the trail of the fall. The owner's client instantiates
 * an object through the room; on each client its Start then runs a task that waits for the avatar
 * of the object's owner and hangs the object there. Catalog lookups in FlightItems come before a
 * path is built from a key. Removal goes through one shared routine and the "NetworkDestroy" call,
 * which both classes bind in Awake. The templates registered at the end must exist before anything
 * is instantiated by path.
 */
#include "match/battleroyale/FlightObjects.h"

#include "core/ObjectPool.h"
#include "core/PropManager.h"
#include "core/RemoteCalls.h"
#include "match/battleroyale/FlightItems.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "match/blueprints/BattleRoyaleEquipData.h"
#include "platform/anim/Animator.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/Realtime.h"
#include "platform/render/Screen.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerAnimator.h"
#include "rooms/PlayerManager_2.h"

namespace BattleRoyale {
namespace {

// Resets position and rotation only. The scale is left as it is, so InstantiateUnder sets it
// separately for previews.
void HangUnder(platform::Transform& object, platform::Transform& parent) {
  object.SetParent(&parent, false);
  object.SetLocalPosition(glm::vec3(0.0f));
  object.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// A preview copy: reset coordinates and its own size under the parent.
platform::GameObject* InstantiateUnder(const std::string& path, platform::Transform& parent) {
  platform::GameObject* object = platform::Resources::Instantiate(path, &parent);
  if (!object) return nullptr;
  HangUnder(object->GetTransform(), parent);
  object->GetTransform().SetLocalScale(glm::vec3(1.0f));
  return object;
}

// A copy made by a room's instantiation, in a battle-royale match (not a shop preview).
bool NetworkedInBattle(const platform::NetworkBehaviour& part) {
  const platform::NetworkView* view = part.View();
  return ModeController::IsBattleRoyale() && view && view->ViewId() > 0 && view->Client();
}

// Without a client, a room or a positive view id there is nobody to tell, so the object is
// destroyed locally. The client is null whenever the view is, so the first test also guards the
// later uses of the view.
void DestroyNetworked(platform::NetworkBehaviour& part) {
  platform::GameObject& object = part.GetGameObject();
  platform::NetworkView* view = part.View();
  auto client = view ? view->Client() : nullptr;
  if (!client || !client->InRoom() || view->ViewId() <= 0) {
    platform::Object::Destroy(&object);
  } else if (view->IsMine()) {
    client->Destroy(&object);
  } else {
    view->Call(Parashute::NETWORK_DESTROY, platform::CallTarget::MasterClient);
  }
}

// "NetworkDestroy" from another client (anyone may ask): the master destroys the object only
// where the room lets it (its owner has left); the call can never remove a present player's
// object.
template <typename Part>
bool OnNetworkDestroy(Part& part, const platform::RealtimeArgs&, const platform::MessageInfo& info) {
  platform::NetworkView* view = info.view.Get();
  // The client is taken from the view the message came through. On a client that is not the master
  // the call does nothing and is still reported as handled.
  auto client = view ? view->Client() : nullptr;
  if (client && client->IsMasterClient()) client->Destroy(&part.GetGameObject());
  return true;
}

// The table is a static inside a template, so Parashute and TrailPlayer each get their own, and it
// outlives the objects bound to it. A part without a view is left unbound.
template <typename Part>
void BindNetworkDestroy(Part& part, const char* name) {
  static const std::array<RemoteCall<Part>, 1> kCalls{{{Parashute::NETWORK_DESTROY, CallSender::Anyone, &OnNetworkDestroy<Part>}}};
  if (platform::NetworkView* view = part.View()) RemoteCalls::Bind(*view, part, name, kCalls);
}

// Animators differ between fliers, so a missing animator or parameter is passed over quietly.
void SetFloatIfPresent(platform::Animator* anim, const char* name, float value) {
  if (anim && anim->HasParameter(name)) anim->SetFloat(name, value);
}

// The state may sit on any layer, so each one is asked.
bool HasState(const platform::Animator& anim, std::string_view state) {
  for (int layer = 0; layer < anim.LayerCount(); ++layer)
    if (anim.HasState(layer, state)) return true;
  return false;
}

}  // namespace

// An actor number is compared only within the same client, and avatars without a positive view id
// are passed over. Null means the avatar does not exist here yet; both HangOnOwner tasks then ask
// again on the next frame.
platform::Transform* OwnersAvatar(const platform::NetworkView& view) {
  const auto client = view.Client();
  for (PlayerManager_2* avatar : PlayerManager_2::All()) {
    const platform::NetworkView* own = avatar->View();
    if (own && own->ViewId() > 0 && own->Client() == client && own->OwnerActorNumber() == view.OwnerActorNumber())
      return &avatar->GetTransform();
  }
  return nullptr;
}

// --- flier ---

float Parashute::SetupForShop::Scale() const {
  // A 1920 by 1080 screen gives about 1.78 and takes the wide scale; 1024 by 768 gives about 1.33
  // and takes the square one. A height of 0 gives 0 instead of a division by zero, and so also the
  // square one.
  const int height = platform::Screen::Height();
  const float aspect = height > 0 ? static_cast<float>(platform::Screen::Width()) / static_cast<float>(height) : 0.0f;
  return aspect > 1.5f ? scaleWidthScreen : scaleSquareScreen;
}

Parashute* Parashute::InstantiateOnline(const std::string& playerName, platform::Transform& parent) {
  BattleRoyaleEquipData& equip = BattleRoyaleEquipData::Instance();
  const ShopItem* entry = equip.CurrentFlier();
  if (!entry || !FlightItems::Flier(entry->ItemId)) {
    platform::Log::Error("Parashute: no flier of id {} in the catalog", equip.CurFlierID());
    return nullptr;
  }
  // The path must equal the one RegisterFlightTemplates built from the same key. The object starts
  // unparented at the parent's position; HangOnOwner attaches it later on each client.
  platform::GameObject* object = platform::SharedRealtime().Instantiate(
      std::string(PATH) + entry->ItemId, parent.Position(), glm::quat(1, 0, 0, 0), 0, {platform::RealtimeValue(playerName)});
  Parashute* flier = object ? object->GetComponent<Parashute>() : nullptr;
  // The template has already set the key on every copy; only the creating client gets the whole
  // shop entry.
  if (flier) flier->Item = *entry;
  return flier;
}

Parashute* Parashute::InstantiateOffline(std::string_view flierId, platform::Transform& parent) {
  if (!FlightItems::Flier(flierId)) {
    // At most 64 characters of the key are logged, so a very long one cannot flood the log.
    platform::Log::Error("Parashute: \"{}\" is not a flier of the catalog", flierId.substr(0, 64));
    return nullptr;
  }
  platform::GameObject* object = InstantiateUnder(std::string(PATH) + std::string(flierId), parent);
  return object ? object->GetComponent<Parashute>() : nullptr;
}

// Bound on every copy, previews included, before Start decides whether the copy belongs to a
// battle.
void Parashute::Awake() {
  BindNetworkDestroy(*this, "Parashute");
}

void Parashute::Start() {
  // The shop preview has nothing more to do (the platform's sound has no position to drop).
  inBattle_ = NetworkedInBattle(*this);
  // With inBattle_ left false, Update does nothing and OnDestroy makes no puff.
  if (!inBattle_) return;
  _myAnim = platform::Ref<platform::Animator>(GetComponent<platform::Animator>());
  StartTask(HangOnOwner());
}

// The flier can arrive before its owner's avatar, so this looks once a frame until it appears.
// Until then _myParent is empty, which keeps Update idle. Start has already made sure that View()
// is not null.
platform::Task Parashute::HangOnOwner() {
  platform::Transform* avatar = nullptr;
  while (!(avatar = OwnersAvatar(*View()))) co_await platform::WaitForNextFrame();
  _myParent = platform::Ref<platform::Transform>(avatar);
  if (IsMine()) {
    // The avatar's fall pose of this flier, mirrored to the other clients.
    if (PlayerAnimator* replicated = avatar->GetComponent<PlayerAnimator>()) {
      platform::Animator* anim = replicated->anim();
      // The pose is a state named after the flier's key. An avatar animator without that state
      // keeps its current animation.
      if (anim && HasState(*anim, Item.ItemId)) replicated->CrossFade(Item.ItemId, 0.0f);
      if (anim && anim->HasParameter(PlayerFlightController::ANIM_FLY_DIRECTION))
        replicated->SetFloat(PlayerFlightController::ANIM_FLY_DIRECTION, 0.5f);
    }
  }
  // The puff hangs on _myParent, so it can only come after the avatar was stored above.
  HangUnder(GetTransform(), *avatar);
  DoSmokePuff();
  SetFloatIfPresent(_myAnim.Get(), PlayerFlightController::ANIM_FLY_DIRECTION, 0.5f);
}

// Only the owner's copy follows the turn, each frame smoothing on from the previous value. On
// other clients the parameter stays at the 0.5 that HangOnOwner set.
void Parashute::Update() {
  if (!inBattle_ || !_myParent || !IsMine()) return;
  _curAnimDirection = PlayerFlightController::SmoothedTurn(_curAnimDirection);
  SetFloatIfPresent(_myAnim.Get(), PlayerFlightController::ANIM_FLY_DIRECTION, _curAnimDirection);
}

// The closing puff is made by the owner's copy alone, while the one in HangOnOwner appears on
// every client.
void Parashute::OnDestroy() {
  // The avatar it hung on may be going too (the end of the scene): no puff on a dying parent.
  if (inBattle_ && IsMine() && _myParent && _myParent->GetGameObject().ActiveInHierarchy()) DoSmokePuff();
}

// Does nothing until HangOnOwner has found the avatar. A pooled puff may still have the place of
// its last use, so it is hung afresh each time; an empty result from the pool just means no puff.
void Parashute::DoSmokePuff() {
  platform::Transform* parent = _myParent.Get();
  if (!parent) return;
  if (platform::GameObject* puff = ObjectPool::GetObjectFromPool(MAGIC_PUFF)) HangUnder(puff->GetTransform(), *parent);
}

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

TrailPlayer* TrailPlayer::InstantiateOnline(const std::string& playerName, platform::Transform& parent) {
  BattleRoyaleEquipData& equip = BattleRoyaleEquipData::Instance();
  const ShopItem* entry = equip.CurrentTrail();
  if (!entry || !FlightItems::Trail(entry->ItemId)) {
    platform::Log::Error("TrailPlayer: no trail of id {} in the catalog", equip.CurTrailID());
    return nullptr;
  }
  // All trails share one controller template, so the trail's key has to travel as data: element 0
  // is the player's name, element 1 the key that Start reads.
  platform::GameObject* object =
      platform::SharedRealtime().Instantiate(PATH_CONTROLLER, parent.Position(), glm::quat(1, 0, 0, 0), 0,
                                             {platform::RealtimeValue(playerName), platform::RealtimeValue(entry->ItemId)});
  TrailPlayer* trail = object ? object->GetComponent<TrailPlayer>() : nullptr;
  if (trail) trail->TrailId = entry->ItemId;
  return trail;
}

platform::GameObject* TrailPlayer::InstantiateOffline(std::string_view trailId, platform::Transform& parent) {
  if (!FlightItems::Trail(trailId)) {
    platform::Log::Error("TrailPlayer: \"{}\" is not a trail of the catalog", trailId.substr(0, 64));
    return nullptr;
  }
  // The shop path ends in "Line" and the in-game path does not; both must match the registered
  // templates.
  return InstantiateUnder(std::string(PATH_SHOP) + std::string(trailId) + "Line", parent);
}

platform::GameObject* TrailPlayer::InstantiateOfflineInGame(std::string_view trailId, platform::Transform& parent) {
  if (!FlightItems::Trail(trailId)) {
    platform::Log::Error("TrailPlayer: \"{}\" is not a trail of the catalog", trailId.substr(0, 64));
    return nullptr;
  }
  // Unlike the shop copy, this one gets no reset of position, rotation or scale after it is
  // instantiated.
  return platform::Resources::Instantiate(std::string(PATH_IN_GAME) + std::string(trailId), &parent);
}

void TrailPlayer::Awake() {
  BindNetworkDestroy(*this, "TrailPlayer");
}

void TrailPlayer::Start() {
  if (!NetworkedInBattle(*this)) return;
  // Every client takes the key from the instantiation data (the owner's own copy included),
  // and only a catalog trail is drawn.
  const platform::RealtimeArgs& data = View()->InstantiationData();
  // Missing data, or an element that is not a string, gives an empty key, which then has to pass
  // the same catalog check.
  const std::string* key = data.size() > 1 ? data[1].TryGet<std::string>() : nullptr;
  TrailId = key ? *key : std::string();
  if (!FlightItems::Trail(TrailId)) {
    platform::Log::Warning("TrailPlayer: trail \"{}\" is not in the catalog; no trail shown", TrailId.substr(0, 64));
    // HangOnOwner is not started, so the object stays unattached and draws nothing.
    TrailId.clear();
    return;
  }
  StartTask(HangOnOwner());
}

platform::Task TrailPlayer::HangOnOwner() {
  platform::Transform* avatar = nullptr;
  while (!(avatar = OwnersAvatar(*View()))) co_await platform::WaitForNextFrame();
  HangUnder(GetTransform(), *avatar);
  SpawnTrails(*avatar);
}

// HangOnOwner calls this once. A second call would append to _trailPoints and spawn again at the
// points already there.
void TrailPlayer::SpawnTrails(platform::Transform& root) {
  const platform::GameDataRecord* item = FlightItems::Trail(TrailId);
  if (!item) return;
  // Only the value 1 limits the trail to the hands; an entry without "OnlyArms" uses all four
  // points.
  const bool armsOnly = item->FindInt("OnlyArms").value_or(0) == 1;
  for (const std::string& name : armsOnly ? PointsNamesArmsOnly() : PointsNamesFull()) {
    // A point the avatar lacks is skipped, and the others still get their trail.
    if (platform::Transform* point = PropManager::FindTransform(&root, name)) _trailPoints.emplace_back(point);
  }
  for (const platform::Ref<platform::Transform>& point : _trailPoints) InstantiateOfflineInGame(TrailId, *point);
}

// The trails are children of the avatar's body points, not of this object, so they would outlive
// it if they were not destroyed here. Every child of a point goes, so nothing else should be hung
// there.
void TrailPlayer::OnDestroy() {
  for (const platform::Ref<platform::Transform>& point : _trailPoints) {
    if (!point) continue;
    // Counting down keeps the remaining indexes valid even when a child leaves its parent at once.
    for (int i = point->ChildCount() - 1; i >= 0; --i) platform::Object::Destroy(&point->GetChild(i)->GetGameObject());
  }
}

void TrailPlayer::NetworkDestroy() { DestroyNetworked(*this); }

// --- templates ---

void RegisterFlightTemplates() {
  for (const platform::GameDataRecord* record : platform::SharedGameData().Records(FlightItems::Schema)) {
    const std::string key(record->Key());
    if (FlightItems::Flier(key)) {
      // The key is captured by value because the builder runs long after this loop's string is
      // gone.
      platform::Resources::RegisterTemplate(std::string(Parashute::PATH) + key, [key](platform::GameObject& root) {
        // The view is added before the part, since Awake binds the remote call to it.
        root.AddComponent<platform::NetworkView>();
        root.AddComponent<Parashute>()->Item.ItemId = key;
      });
    } else if (FlightItems::Trail(key)) {
      // These templates add no components; registering them makes the paths known.
      platform::Resources::RegisterTemplate(std::string(TrailPlayer::PATH_IN_GAME) + key, [](platform::GameObject&) {});
      platform::Resources::RegisterTemplate(std::string(TrailPlayer::PATH_SHOP) + key + "Line", [](platform::GameObject&) {});
    }
  }
  platform::Resources::RegisterTemplate(TrailPlayer::PATH_CONTROLLER, [](platform::GameObject& root) {
    root.AddComponent<platform::NetworkView>();
    root.AddComponent<TrailPlayer>();
  });
  platform::Resources::RegisterTemplate(Parashute::MAGIC_PUFF, [](platform::GameObject&) {});
  platform::Resources::RegisterTemplate(PlayerFlightController::WIND_EFFECT_NAME, [](platform::GameObject&) {});
}

}  // namespace BattleRoyale
