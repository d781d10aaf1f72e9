/*
 * Runs the local player's flight from UFO to ground, then the drops on final death and the shared
 * disconnect that ends the match. StartUfo seats the avatar in the UFO, Update moves it along a
 * straight line, and EndUfo presses the jump for a player who is still aboard. CheckPlayerLanding
 * starts two tasks that watch the ground and share the land flag: one ends the flight, the other
 * opens the flier near the ground. BattleRoyaleController::startPlayerState decides which flight
 * steps apply. EndThisMatch sends BRDisconected to the other clients, and every client that runs
 * it leaves after the same delay.
 */
#include "match/battleroyale/BattleRoyaleScene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bots/story/CinematicEyes.h"
#include "combat/Weapon.h"
#include "combat/damage/DamageCollider.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "core/RemoteCalls.h"
#include "match/BattleRoyalePanel.h"
#include "match/CraftPanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleTimer.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "match/battleroyale/StormController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/random/Random.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/Realtime.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "platform/time/Time.h"
#include "rooms/CameraController.h"
#include "rooms/DisconnectAFKAbstract.h"
#include "rooms/DisconnectAFKController.h"
#include "rooms/NetworkController.h"
#include "rooms/PhotonController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerMultipliers.h"
#include "rooms/PlayerSpeedController.h"
#include "rooms/ModeController.h"
#include "rooms/SceneObjectInstantiater.h"
#include "server/userdata/WeaponData.h"

namespace {

using StartState = BattleRoyaleController::StartPlayerState;
using BattleRoyale::PlayerFlightController;

// Null while this client has no avatar. The tasks ask again after each wait instead of keeping the
// pointer, since the avatar can be gone by the next frame.
PlayerManager_2* Avatar() { return PlayerManager_2::Mine(); }

// Limits the landing checks to these two layers, so a collider on another layer neither opens the
// flier nor counts as ground.
uint32_t GroundMask() { return platform::LayerMask::GetMask({"Default", "Terrain"}); }

// The HUD panel owns the jump; a scene without one (a broken template) cannot press it.
void PressJump() {
  if (BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get()) {
    panel->OnJumpOutClick();
  } else {
    platform::Log::Warning("BattleRoyaleScene: no battle-royale panel to press the jump");
  }
}

}  // namespace

// Looks for the component on the collider's own object only. A hit without a collider counts as no
// damage zone.
bool BattleRoyaleScene::HitsDamageZone(const platform::RaycastHit& hit) {
  const platform::Collider* collider = hit.collider.Get();
  return collider && collider->GetGameObject().GetComponent<DamageCollider>() != nullptr;
}

// The avatar may be moved by either kind of body, so each one that is present is switched and a
// missing one is skipped.
void BattleRoyaleScene::SetAvatarCollider(PlayerManager_2& avatar, bool on) {
  if (platform::CharacterController* capsule = avatar.controller.body.Get()) capsule->SetEnabled(on);
  if (platform::CharacterMotor* motor = avatar.motor.body.Get()) motor->SetEnabled(on);
}

void BattleRoyaleScene::Awake() {
  instance = platform::Ref<BattleRoyaleScene>(this);
  Events::onMyPlayerDeath += {this, &BattleRoyaleScene::DeathPlayer};
  // Any other client of this room that leaves the match ends it here.
  static const std::array<RemoteCall<BattleRoyaleScene>, 1> kCalls{{
      {"BRDisconected", CallSender::Anyone,
       [](BattleRoyaleScene& scene, const platform::RealtimeArgs&, const platform::MessageInfo& info) {
         // A call without a sender is ignored but still reported as handled.
         if (info.sender) scene.BRDisconected();
         return true;
       }},
  }};
  if (platform::NetworkView* view = View()) RemoteCalls::Bind(*view, *this, "BattleRoyaleScene", kCalls);
}

void BattleRoyaleScene::Start() {
  if (BattleRoyaleController::CraftTutorialActive()) StartTutorial();
}

void BattleRoyaleScene::StartTutorial() { StartTask(CraftHint()); }

// Each message waits for the static messageSkipped flag. The interface is looked up again for each
// message, so the hint ends quietly if it disappears in between.
platform::Task BattleRoyaleScene::CraftHint() {
  for (const char* key : {"1056", "1057", "1058"}) {
    CinematicEyes* overlay = CinematicEyes::Instance();
    StoryMessage* box = overlay ? overlay->storyMessage.Get() : nullptr;
    if (!box) co_return;  // a scene without an interface root shows no hint
    // Must be cleared before the message is shown: the flag is still true from the previous
    // message, and the wait below would then pass at once.
    StoryMessage::messageSkipped = false;
    box->ShowMessage(platform::Localization::Get(key), HintSeconds, 0);
    co_await platform::WaitUntil([] { return StoryMessage::messageSkipped; });
  }
}

void BattleRoyaleScene::OnDestroy() {
  Events::onMyPlayerDeath -= {this, &BattleRoyaleScene::DeathPlayer};
  // Clears the shared reference only if it still points here, so a newer scene object that has
  // already registered stays registered.
  if (instance.Get() == this) instance = {};
}

// Acts only on a death in the Rebirth state; other deaths leave the avatar and its belongings
// alone. Gun and position are read before anything is removed or hidden.
void BattleRoyaleScene::DeathPlayer() {
  if (!ModeController::IsBattleRoyale() ||
      BattleRoyaleController::playerLiveState != BattleRoyaleController::PlayerLiveState::Rebirth) {
    return;
  }
  PlayerManager_2* avatar = Avatar();
  if (!avatar) return;
  const std::string gun = WeaponData::Instance().GetLastWeapon();
  const glm::vec3 position = avatar->GetTransform().Position();
  // Started before the drop code because that part can return early, and the avatar has to go even
  // when nothing can be dropped.
  StartTask(RemoveAvatarLater(platform::Ref<platform::GameObject>(&avatar->GetGameObject())));
  SceneObjectInstantiater* objects = SceneObjectInstantiater::Instance.Get();
  if (!objects) {
    platform::Log::Warning("BattleRoyaleScene: no scene objects; nothing dropped");
    return;
  }
  // glm takes w first, so this is the identity rotation.
  const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
  // The starting weapon and an empty hand leave no gun behind. The weapon in hand is hidden so
  // that it does not show both on the body and on the ground.
  if (gun != START_WEAPON && gun != WeaponData::NONE) {
    if (Weapon* inHand = avatar->currWeapon.Get()) inHand->GetGameObject().SetActive(false);
    objects->AddInSceneObjList(PropManager::GetItemInt(gun, "ItemID"), position + glm::vec3(DropOffset, 0.0f, 0.0f),
                               noRotation, SceneObjectInstantiater::TYPEOBJECT::GUNS, std::nullopt);
  }
  const BattleRoyaleResources& resources = BattleRoyaleCraftState::Resource();
  // The bundle lies on the opposite side from the gun. With the body at x = 10 the gun is at 10.7
  // and the bundle at 9.3, so the two pickups do not overlap at one point.
  if (resources.HaveResources()) {
    objects->AddInSceneObjList(RESOURCE_PICKUP_ELEMENT, position - glm::vec3(DropOffset, 0.0f, 0.0f), noRotation,
                               SceneObjectInstantiater::TYPEOBJECT::RESOURCE_PICKUPS, resources.GetInfoResources());
  }
}

// Holds a Ref across the wait, so an avatar that was destroyed in the meantime reads as null and
// the task just ends. In a room the removal goes through the realtime layer, otherwise the object
// is destroyed locally.
platform::Task BattleRoyaleScene::RemoveAvatarLater(platform::Ref<platform::GameObject> avatar) {
  co_await platform::WaitForSeconds(DeadAvatarSeconds);
  platform::GameObject* object = avatar.Get();
  if (!object) co_return;
  if (platform::SharedRealtime().InRoom()) {
    platform::SharedRealtime().Destroy(object);
  } else {
    platform::Object::Destroy(object);
  }
}

std::pair<glm::vec3, glm::vec3> BattleRoyaleScene::SetupUfoPoints() {
  const float angle = glm::radians(static_cast<float>(platform::Random::Global().Range(0, 360)));
  const glm::vec2 size = BattleRoyale::StormController::ReadMapSize();
  const glm::vec3 start(std::cos(angle) * size.x * 1.3f * 0.5f, heightUfo, std::sin(angle) * size.y * 1.3f * 0.5f);
  return {start, glm::vec3(-start.x, heightUfo, -start.z)};
}

// Puts the avatar into the UFO and starts the flight that Update carries on. With a plan every
// client flies the same line; without one this client draws its own random line.
void BattleRoyaleScene::StartUfo() {
  PlayerManager_2* avatar = Avatar();
  if (!avatar) return;
  if (auto panel = BattleRoyale::CraftPanel::Instance(); panel && panel->IsOpened()) panel->Close();
  // The orbit camera shows the flight; the avatar's own come back with the jump's camera switch.
  for (platform::Camera* camera : {avatar->cam_fps.Get(), avatar->cam_tps.Get()}) {
    if (camera) camera->SetEnabled(false);
  }
  // The first child of the first-person camera may carry a camera of its own, which would go on
  // drawing if only its parent's camera component were disabled.
  if (platform::Camera* fps = avatar->cam_fps.Get(); fps && fps->GetTransform().ChildCount() > 0) {
    if (auto* under = fps->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::Camera>()) under->SetEnabled(false);
  }
  const auto& plan = BattleRoyale::BattleRoyaleTimer::plannedZoneReducing;
  ufo.from = plan ? plan->ufoPositionStart.ToVector3() : SetupUfoPoints().first;
  // Negating the start also flips its height, so twice the height is added back: -450 + 900 = 450.
  // Calling SetupUfoPoints again here would draw a new angle and break the straight line through
  // the centre.
  ufo.to = plan ? plan->ufoPositionEnd.ToVector3() : -ufo.from + glm::vec3(0.0f, 2.0f * heightUfo, 0.0f);
  // At least one second, because Update divides by the duration.
  ufo.duration = plan ? static_cast<float>(std::max<int64_t>(plan->timeUfoFly, 1)) : 30.0f;
  ufo.elapsed = 0.0f;
  if (!ufo.ufoTransform) {
    platform::GameObject* made = platform::GameObject::Create("UFO");
    ufo.ufoTransform = platform::Ref<platform::GameObject>(made);
  }
  platform::Transform& body = ufo.ufoTransform->GetTransform();
  body.SetPosition(ufo.from);
  // A line of almost no length cannot be normalized, so the UFO then keeps the rotation it has.
  const glm::vec3 line = ufo.to - ufo.from;
  // Forward (+z) along the line: the end-of-map look goes ahead of the UFO, not behind it.
  if (glm::length(line) > 0.00001f) body.SetForward(glm::normalize(line));
  ufo.ufoTransform->SetActive(true);
  if (ufo.orbitCamera) ufo.orbitCamera->SetActive(true);
  ufo.playing = true;
  // Passing false keeps the local values instead of the world position; the next line then places
  // the avatar 5 units above the UFO's origin, and it travels along as a child.
  avatar->GetTransform().SetParent(&body, false);
  avatar->GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
  SetAvatarCollider(*avatar, false);
  GlobalVariables::currentPlayer =
      platform::Ref<platform::GameObject>(ufo.orbitCamera ? ufo.orbitCamera.Get() : ufo.ufoTransform.Get());
}

// Runs once the line is flown. The 0.1 second delay keeps the UFO object alive while the jump
// below is handled, as StartUfo made the avatar its child. A player who jumped earlier is no
// longer IN_UFO, so the jump is not pressed twice.
void BattleRoyaleScene::EndUfo() {
  if (ufo.ufoTransform) platform::Object::Destroy(ufo.ufoTransform.Get(), 0.1f);
  if (ufo.orbitCamera) ufo.orbitCamera->SetActive(false);
  if (BattleRoyaleController::startPlayerState == StartState::IN_UFO) PressJump();
}

// True only when something lies straight below and it is not a damage zone. Hitting nothing counts
// as no land.
bool BattleRoyaleScene::CheckLandUnderUFO() const {
  if (!ufo.ufoTransform) return false;
  const platform::Transform& body = ufo.ufoTransform->GetTransform();
  platform::RaycastHit hit;
  return platform::Physics::Raycast(body.Position(), -body.Up(), &hit) && !HitsDamageZone(hit);
}

// Looks slightly ahead of straight down: with a forward share of 0.1, a UFO at height 450 probes
// about 45 units in front of it. Only a hit on a damage zone counts as the end, a miss does not.
bool BattleRoyaleScene::CheckEndMapInUFO() const {
  if (!ufo.ufoTransform) return false;
  const platform::Transform& body = ufo.ufoTransform->GetTransform();
  platform::RaycastHit hit;
  return platform::Physics::Raycast(body.Position(), glm::normalize(-body.Up() + body.Forward() * 0.1f), &hit) &&
         HitsDamageZone(hit);
}

void BattleRoyaleScene::CheckPlayerLanding() {
  // Must be reset before the tasks start. A value left over from an earlier landing would end
  // CheckProximityLand at once and make CheckLanding report a landing on the next frame.
  land = false;
  StartTask(CheckLanding());
  StartTask(CheckProximityLand());
}

// Ends the flight in two passes: one frame finds the ground and sets land, the next one calls
// Landing. Setting land also stops CheckProximityLand.
platform::Task BattleRoyaleScene::CheckLanding() {
  for (;;) {
    co_await platform::WaitForNextFrame();
    PlayerManager_2* avatar = Avatar();
    if (!avatar) co_return;
    if (land) {
      PlayerFlightController::Landing();
      co_return;
    }
    const platform::Transform& body = avatar->GetTransform();
    platform::RaycastHit hit;
    // The sphere starts one unit below the avatar's position and catches edges that a thin ray
    // would miss.
    if (platform::Physics::SphereCast(body.Position() + glm::vec3(0.0f, -1.0f, 0.0f), LandingRadius, -body.Up(), &hit,
                                      LandingReach, GroundMask())) {
      const platform::Collider* collider = hit.collider.Get();
      // Colliders under the avatar's own root are ignored, otherwise the player's body would count
      // as ground in mid-air.
      if (collider && &collider->GetTransform().Root() != &avatar->GetTransform().Root()) land = true;
    }
  }
}

// Runs each frame until land is set. Within ProximityOpen of the ground it presses the jump for a
// player still in free fall and tells the panel that the ground is near.
platform::Task BattleRoyaleScene::CheckProximityLand() {
  while (!land) {
    co_await platform::WaitForNextFrame();
    PlayerManager_2* avatar = Avatar();
    if (!avatar) co_return;
    const platform::Transform& body = avatar->GetTransform();
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(body.Position(), -body.Up(), &hit, ProximityOpen, GroundMask())) {
      if (BattleRoyaleController::startPlayerState == StartState::FLY_FREE) PressJump();  // the flier opens by itself
      if (BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get()) panel->OnPlayerLanded();
    }
  }
}

void BattleRoyaleScene::Update() {
  if (ufo.playing && ufo.ufoTransform) {
    ufo.elapsed += platform::Time::DeltaTime();
    // Clamped so that a long last frame stops the UFO exactly at the end of its line. After 15 of
    // 30 seconds t is 0.5 and the UFO is over the centre.
    const float t = std::clamp(ufo.elapsed / ufo.duration, 0.0f, 1.0f);
    ufo.ufoTransform->GetTransform().SetPosition(ufo.from + (ufo.to - ufo.from) * t);
    if (t >= 1.0f) {
      // Cleared before EndUfo so that the end is handled once, not again on the next frame.
      ufo.playing = false;
      EndUfo();
    }
  }
  FlyControl();
}

// Turn smoothing applies in every flying state; the pitch and speed part below applies in free
// fall only.
void BattleRoyaleScene::FlyControl() {
  PlayerManager_2* avatar = Avatar();
  if (!BattleRoyaleController::IsPlayerFly() || !avatar) return;
  CameraController* camera = CameraController::instance.Get();
  const glm::vec3 view = camera ? camera->currentViewRotation : glm::vec3(0.0f);
  // Used as the blend factor below. The clamp keeps a frame longer than one second from
  // overshooting the target.
  const float t = std::clamp(platform::Time::DeltaTime(), 0.0f, 1.0f);
  _curAnimDirection = PlayerFlightController::SmoothedTurn(_curAnimDirection);
  platform::Animator* anim = avatar->anim();
  // A suit without the fall's parameters is left alone (no warning every frame).
  if (anim && anim->HasParameter(PlayerFlightController::ANIM_FLY_DIRECTION))
    anim->SetFloat(PlayerFlightController::ANIM_FLY_DIRECTION, _curAnimDirection);
  if (BattleRoyaleController::startPlayerState != StartState::FLY_FREE) return;
  // A pitch of 40 or less gives 0.5, 60 gives 0.75, and 80 or more gives 1.
  const float look = std::clamp(view.x / 80.0f, 0.5f, 1.0f);
  _curViewDirection += (look - _curViewDirection) * t;
  // The steeper the look, the smaller the bonus: a settled 0.5 gives (1 - 0.5) * 0.5 * 10 = 2.5,
  // and 1 gives 0. Set under a fixed key each frame, it replaces its earlier value instead of
  // adding up.
  PlayerSpeedController::Instance().Set(PlayerFlightController::SpeedModifier,
                                        (1.0f - _curViewDirection) * 0.5f * flySpeedBonus);
  if (anim && anim->HasParameter(PlayerFlightController::ANIM_FLY_VIEW))
    anim->SetFloat(PlayerFlightController::ANIM_FLY_VIEW, _curViewDirection);
}

// The call goes to the others only, so this client runs BRDisconected itself, one frame later.
void BattleRoyaleScene::EndThisMatch() {
  if (platform::NetworkView* view = View()) view->Call("BRDisconected", platform::CallTarget::Others);
  StartTask([this]() -> platform::Task {
    co_await platform::WaitForNextFrame();
    BRDisconected();
  });
}

void BattleRoyaleScene::BRDisconected() { StartTask(DisconnectCoroutine()); }

platform::Task BattleRoyaleScene::DisconnectCoroutine() {
  co_await QuelYielders::WaitForSeconds(DisconnectSeconds);
  platform::Log::Info("<color=purple>[BR] DisconnectCoroutine</color>");
  BattleRoyaleController::FinishPanelLastActivate();
  Events::BattleRoyalEnd();
  // Set before the connection is dropped, so code that reads the flag during the disconnect
  // already sees that this client left on its own.
  if (DisconnectAFKAbstract* watchdog = DisconnectAFKController::disconnectAfk.Get()) watchdog->disconnectedBySelf = true;
  if (platform::Ref<PhotonController> photon = PhotonController::Instance())
    photon->DisconnectFromPhoton();
  else
    platform::SharedRealtime().Disconnect();
}
