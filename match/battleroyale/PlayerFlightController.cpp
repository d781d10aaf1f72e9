/*
 * Takes the own avatar from free fall through the parashute to the ground, changing camera, fall
 * speed and match state on the way. FlyFree and FlyOnParashute each clear the flight objects of
 * the stage before and keep references to the new ones. Landing clears the last of them, undoes
 * the flight settings, tells its listeners and arms the player. Without an own avatar the two
 * flight stages do nothing, but Landing still resets the shared state.
 */
#include "match/battleroyale/PlayerFlightController.h"

#include <algorithm>

#include "core/PropManager.h"
#include "match/BattleRoyalePanel.h"
#include "match/BlueprintController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/FlightObjects.h"
#include "match/blueprints/BattleRoyaleItem.h"
#include "platform/anim/Animator.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/resource/Resources.h"
#include "platform/time/Time.h"
#include "rewards/PrizeType.h"
#include "rooms/CameraController.h"
#include "rooms/CameraTPS.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerMultipliers.h"
#include "rooms/PlayerSpeedController.h"
#include "server/userdata/AddToPlayer.h"
#include "ui/InterfaceController.h"

namespace BattleRoyale {
namespace {

void SetMaxFallSpeed(PlayerManager_2& avatar, float speed) {
  if (platform::CharacterMotor* body = avatar.motor.body.Get()) body->maxFallSpeed = speed;
}

void SetFly(PlayerManager_2& avatar, bool on) {
  platform::Animator* anim = avatar.anim();
  // An animator without the parameter is left alone.
  if (!anim || !anim->HasParameter(PlayerFlightController::ANIM_BOOL_FLY)) return;
  anim->SetBool(PlayerFlightController::ANIM_BOOL_FLY, on);
  // The same name serves as parameter and animation state. The zero-length fade enters the state
  // at once; on the way out only the flag is cleared.
  if (on) anim->CrossFadeInFixedTime(PlayerFlightController::ANIM_BOOL_FLY, 0.0f);
}

// The third-person camera's pull-back during the fall (0: its own place).
void SetCameraOffset(float back) {
  if (CameraTPS* camera = CameraTPS::instance.Get()) camera->addValue = glm::vec3(0.0f, 0.0f, back);
}

}  // namespace

void PlayerFlightController::FlyFree() {
  PlayerManager_2* avatar = PlayerManager_2::Mine();
  if (!avatar) return;
  avatar->headRotationDisabled = true;
  avatar->SwitchCameras(1);
  // Locked after the switch to camera 1; Landing unlocks before it switches to camera 2, so that
  // neither switch meets the lock.
  PlayerManager_2::canSwitchCameras = false;
  // Must come before the new objects are made: their references overwrite the old ones, and this
  // call would otherwise destroy the new objects.
  DestroyAllFlyObjects();
  if (platform::GameObject* wind = platform::Resources::Instantiate(WIND_EFFECT_NAME, &avatar->GetTransform())) {
    wind->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    _windEffect = platform::Ref<platform::GameObject>(wind);
  }
  SetCameraOffset(THIRD_VIEW_OFFSET);
  TrailPlayer* trail = TrailPlayer::InstantiateOnline(avatar->GetGameObject().Name(), avatar->GetTransform());
  _trailPlayer = platform::Ref<platform::GameObject>(trail ? &trail->GetGameObject() : nullptr);
  SetMaxFallSpeed(*avatar, MAX_FALL_SPEED);
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::FLY_FREE;
  SetFly(*avatar, true);
}

void PlayerFlightController::FlyOnParashute() {
  PlayerManager_2* avatar = PlayerManager_2::Mine();
  if (!avatar) return;
  DestroyAllFlyObjects();
  Parashute* flier = Parashute::InstantiateOnline(avatar->GetGameObject().Name(), avatar->GetTransform());
  _parashute = platform::Ref<platform::GameObject>(flier ? &flier->GetGameObject() : nullptr);
  // Stored under SpeedModifier so that Landing can remove this bonus by the same key.
  PlayerSpeedController::Instance().Set(SpeedModifier, PARASHUTE_SPEED_BONUS);
  SetMaxFallSpeed(*avatar, MAX_PARASHUTE_FALL_SPEED);
  // If no parashute could be made, the camera keeps its free-fall distance, and the descent still
  // goes on at parashute speed.
  SetCameraOffset(flier ? flier->cameraDistance : THIRD_VIEW_OFFSET);
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::FLY_PARASHUTE;
}

void PlayerFlightController::Landing() {
  DestroyAllFlyObjects();
  PlayerSpeedController::Instance().Remove(SpeedModifier);
  PlayerManager_2::canSwitchCameras = true;
  // May be null, so the steps on the avatar are guarded while the rest of the landing goes on
  // without it.
  PlayerManager_2* avatar = PlayerManager_2::Mine();
  if (avatar) {
    avatar->headRotationDisabled = false;
    avatar->SwitchCameras(2);
  }
  SetCameraOffset(0.0f);
  // Listeners run before the state changes below, so they still find the flight state in
  // startPlayerState and the flight's fall speed on the avatar.
  onLanding.Invoke();
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
  BattleRoyaleController::playerState = BattleRoyaleController::PlayerState::GAME_INSIDE_LITTLE_CIRCLE;
  if (avatar) {
    SetMaxFallSpeed(*avatar, MAX_FALL_SPEED_DEFAULT);
    SetFly(*avatar, false);
  }
  // On the ground the view reaches less far than from the sky.
  BattleRoyalePanel::SetQuality(LandedFar, &LandedFog);
  InterfaceController::Instance().ActiveLandUI();
  // The start gun: the blueprint item of weapon slot 1, rank 0, given without spending
  // resources (its ammunition by its upgrade level); without one, the start gun of the data.
  std::string gun;
  if (BattleRoyale::Item* item = BlueprintController::Instance().GetItem(PrizeType::GUN, 0, 0)) {
    gun = item->name;
    item->GiveToPlayer(false);
  } else {
    gun = StartGun();
    AddToPlayer::GiveGunInBattle(gun, std::max(PropManager::GetItemInt(gun, "AmmoAtStart"), 0));
  }
  // Comes after the gun is given, so that there is a weapon to arm.
  if (avatar) avatar->ArmStartWeapon();
  platform::Log::Info("BattleRoyale: landed with {}", gun);
}

std::string PlayerFlightController::StartGun() {
  const std::string start = BattleRoyaleController::START_WEAPON;
  // A start weapon with a slot of 1 or more is used as it is, and no search is made.
  if (PropManager::GetItemInt(start, "Slot") >= 1) return start;
  // The game data gives the start gun no slot a loadout has: the lowest-ranked plain gun
  // that has one stands in, so the landed player can fight.
  const platform::GameDataRecord* chosen = nullptr;
  for (const platform::GameDataRecord* record : platform::SharedGameData().Records("BR_Guns")) {
    // A record without a slot reads as 0 and is passed over, as is one without a type.
    if (record->FindInt("Slot").value_or(0) < 1 || record->Find("type").value_or("") != "Gun") continue;
    // The strict comparison keeps the first of equals: of ranks 2, 1, 1 the second record is
    // chosen. A missing rank counts as 0 and so beats any positive one.
    if (!chosen || record->FindInt("Rank").value_or(0) < chosen->FindInt("Rank").value_or(0)) chosen = record;
  }
  // With no fitting gun the start weapon's name is returned even though it has no slot.
  if (!chosen) return start;
  platform::Log::Warning("BattleRoyale: {} has no loadout slot; the start gun is {}", start, chosen->Key());
  return std::string(chosen->Key());
}

void PlayerFlightController::DestroyAllFlyObjects() {
  // The wind is this client's own object and is destroyed directly; the parashute and the trail
  // were made online and go through NetworkDestroy.
  if (platform::GameObject* wind = _windEffect.Get()) platform::Object::Destroy(wind);
  if (platform::GameObject* flier = _parashute.Get())
    if (Parashute* part = flier->GetComponent<Parashute>()) part->NetworkDestroy();
  if (platform::GameObject* trail = _trailPlayer.Get())
    if (TrailPlayer* part = trail->GetComponent<TrailPlayer>()) part->NetworkDestroy();
  // Emptied so that a later call, such as the one in Landing, does not destroy the same objects
  // twice.
  _windEffect = {};
  _parashute = {};
  _trailPlayer = {};
}

// Eases a 0 to 1 turn value towards the camera's input, with 0.5 as the middle. A turn of 0.2 aims
// at 0.7, so from 0.5 a frame of 0.1 s gives 0.52. Without a camera the value drifts back to 0.5.
float PlayerFlightController::SmoothedTurn(float current) {
  const CameraController* camera = CameraController::instance.Get();
  const float turn = camera ? camera->inputRotationDelta.y : 0.0f;
  const float target = std::clamp(turn, -0.5f, 0.5f) + 0.5f;
  // Capped at 1 so that a frame longer than a second lands on the target instead of overshooting
  // it.
  const float t = std::clamp(platform::Time::DeltaTime(), 0.0f, 1.0f);
  return current + (target - current) * t;
}

// Only forgets the listeners and references; the flight objects themselves are not destroyed.
void PlayerFlightController::ResetForTests() {
  onLanding.Reset();
  _parashute = {};
  _trailPlayer = {};
  _windEffect = {};
}

}  // namespace BattleRoyale
