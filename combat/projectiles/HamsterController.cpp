/*
 * Steers a wheeled grenade towards the nearest target and blows it up on getting close.
 * FixedUpdate turns the body, searches through FindPlayer, sets the motor from the measured speed
 * and adds regular hops. Only the owner's copy is driven; on other copies the wheel is off.
 * Reaching the target calls Death, whose inherited steps lead back to DoDamage here.
 */
#include "combat/projectiles/HamsterController.h"

#include <algorithm>
#include <random>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bots/BotController.h"
#include "bots/training/PFT_DamageGetter.h"
#include "core/GlobalVariables.h"
#include "match/BattleController.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"

namespace {
std::minstd_rand& Random() {
  // Created and seeded on first use, then shared by every hamster; SeedRandom makes its sequence
  // repeatable.
  static std::minstd_rand random(std::random_device{}());
  return random;
}
}  // namespace

void HamsterController::SeedRandom(unsigned seed) { Random().seed(seed); }

float HamsterController::MotorTorqueAt(float speed) {
  // Full torque up to speed 3, then falling to none at 4: at 3.5 it is half. The formula gives
  // more than the maximum between 2 and 3, and less than zero above 4, so the clamp is needed.
  const float torque = speed > 2.0f ? (4.0f - speed) * MaxMotorTorque : MaxMotorTorque;
  return std::clamp(torque, 0.0f, MaxMotorTorque);
}

void HamsterController::Awake() {
  Whizzbang::Awake();
  // A centre of mass below the origin helps the body stay upright through turns and hops.
  if (platform::Rigidbody* body = Rigidbody()) body->SetCenterOfMass(glm::vec3(0.0f, -0.16f, 0.0f));
}

void HamsterController::Init(bool isMine) {
  _isMine = isMine;
  Grenade::Init(isMine);
  // Doubles as the search range: a target 50 units away or farther is not picked.
  _minDistance = 50.0f;
  // Starting below zero delays the first hop to about 2.5 seconds after launch; later ones come
  // about every half second.
  _jumpTimer = -2.0f;
  _time = 0.0f;
  _nearestPlayer = nullptr;
  _targets.clear();
  AttackMyPlayer = false;
  if (platform::WheelCollider* wheel = _wheelCollider.Get()) {
    wheel->SetEnabled(isMine);
    // Holds the wheel until FindPlayer has a target and releases the brake.
    wheel->SetBrakeTorque(IdleBrakeTorque);
  }
}

void HamsterController::InitOrigin() {
  Init(true);
  // Without this the first speed would be measured from wherever the last flight ended.
  _lastPos = GetTransform().Position();
}

void HamsterController::FindPlayer() {
  _targets.clear();
  if (ModeController::isOnline || AttackMyPlayer) {
    const PlayerManager_2* own = GlobalVariables::myPlayerManager();
    for (PlayerManager_2* avatar : platform::Object::FindObjectsOfType<PlayerManager_2>()) {
      // The owner is a target only when AttackMyPlayer is set; dead avatars are left out in either
      // case.
      if (avatar->dead || (avatar == own && !AttackMyPlayer)) continue;
      _targets.emplace_back(&avatar->GetTransform());
    }
  } else {
    for (BotController* bot : platform::Object::FindObjectsOfType<BotController>()) {
      if (bot->state != BotState::DEAD) _targets.emplace_back(&bot->GetTransform());
    }
  }
  if (ModeController::isTraining) {
    for (Training::PFT_DamageGetter* target : Training::PFT_DamageGetter::Targets()) {
      _targets.emplace_back(&target->GetTransform());
    }
  }
  const glm::vec3 position = GetTransform().Position();
  for (const auto& candidate : _targets) {
    platform::Transform* target = candidate.Get();
    if (!target) continue;
    const float distance = glm::distance(position, target->Position());
    if (distance < _minDistance) {
      _nearestPlayer = target;
      _minDistance = distance;
    }
  }
  if (isPlayerExist()) {
    if (platform::WheelCollider* wheel = _wheelCollider.Get()) wheel->SetBrakeTorque(0.0f);
  }
}

void HamsterController::FixedUpdate() {
  if (!_isMine || _isAlreadyDestroyed) return;
  platform::Transform& transform = GetTransform();
  const float step = platform::Time::FixedDeltaTime();
  if (platform::Transform* target = _nearestPlayer.Get()) {
    glm::vec3 toward = target->Position() - transform.Position();
    // Turning ignores height, so a target above or below does not tilt the body.
    toward.y = 0.0f;
    if (glm::length(toward) > 0.0f) {
      // Covers half of the remaining angle per step: 80 degrees off becomes 40, then 20.
      transform.SetRotation(glm::slerp(transform.Rotation(), platform::Quaternions::LookRotation(toward), 0.5f));
    }
    // Unlike the turning, this distance includes height, so a target on the floor above does not
    // set it off merely by being overhead.
    if (glm::distance(transform.Position(), target->Position()) < DistanceToDitonate) {
      Death();
      // The grenade has ended, so nothing below may push or steer it any more.
      return;
    }
  }
  _time += step;
  if (_time > 1.0f) {
    if (!isPlayerExist()) {
      // With no target it wanders, turning by a whole number of degrees from -50 to 49 about once
      // a second.
      const int yaw = std::uniform_int_distribution<int>(-50, 49)(Random());
      transform.SetRotation(transform.Rotation() *
                            glm::angleAxis(glm::radians(static_cast<float>(yaw)), glm::vec3(0.0f, 1.0f, 0.0f)));
      _time = 0.0f;
    }
    FindPlayer();
  }
  const glm::vec3 position = transform.Position();
  // Speed comes from the distance really covered: 0.06 units in a 0.02 second step is 3. A zero
  // step gives 0 instead of a division by zero.
  const float speed = step > 0.0f ? glm::distance(position, _lastPos) / step : 0.0f;
  _lastPos = position;
  if (platform::WheelCollider* wheel = _wheelCollider.Get()) wheel->SetMotorTorque(MotorTorqueAt(speed));
  _jumpTimer += step;
  if (_jumpTimer > 0.5f) {
    if (platform::Rigidbody* body = Rigidbody()) {
      body->AddForce(glm::vec3(0.0f, 1.0f, 0.0f) * _jumpForce + transform.Forward() * (0.1f * _jumpForce),
                     platform::ForceMode::Impulse);
    }
    _jumpTimer = 0.0f;
  }
}

void HamsterController::DoDamage() {
  // The sphere blast serves online matches and hamsters not sent against the local player;
  // otherwise only that player is tested and hurt, and only during a running match.
  if (ModeController::isOnline || !AttackMyPlayer) {
    Grenade::DoDamage();
    return;
  }
  if (_isAlreadyDestroyed) return;
  PlayerManager_2* own = GlobalVariables::myPlayerManager();
  platform::GameObject* me = GlobalVariables::myPlayer.Get();
  if (!own || !me || !BattleController::IsBattleActive()) return;
  const float distance = glm::distance(GetTransform().Position(), me->GetTransform().Position());
  if (distance > blastRadius) return;
  own->GetDamage(DamageAtDistance(Damage, distance), 0, NameWeapon);
}
