/*
 * Runs the story level's actors as state machines: hostages flee between waypoints, drones kidnap
 * them or attack, the soldier and turrets fire back, and the boss flies and sends volleys and
 * drone waves. SwitchState starts the work of a state, Update or LateUpdate advances it frame by
 * frame, and coroutines handle what takes time. Actors affect one another through shared flags and
 * lists, such as a hostage's targeted and kidnapped, a turret's attackers and a mission's
 * counters. Stats come from the controller's static data, which must be loaded before a SetupSpecs
 * call. Effects on the player and the launching of hamsters go out through StoryHooks.
 */
#include "bots/story/StoryActors.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bots/story/HamsterInvasionController.h"
#include "bots/story/StoryHooks.h"
#include "core/GlobalVariables.h"
#include "core/ObjectPool.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"

namespace StoryMode {
namespace {

using Controller = HamsterInvasionController;
using platform::GameObject;

platform::Random& Rng() { return platform::Random::Global(); }

// An empty reference gives the world origin, which looks like a real place; callers that must tell
// the difference check the reference first.
glm::vec3 PositionOf(const platform::Ref<GameObject>& object) {
  return object ? object->GetTransform().Position() : glm::vec3(0.0f);
}

void SetShown(const platform::Ref<GameObject>& object, bool shown) {
  if (GameObject* live = object.Get()) live->SetActive(shown);
}

// Every descendant of `parent`, the parent itself excluded.
std::vector<platform::Ref<GameObject>> Descendants(const platform::Ref<GameObject>& parent) {
  std::vector<platform::Ref<GameObject>> found;
  if (!parent) return found;
  // A stack of transforms whose children are still to be listed. Each child is recorded and pushed
  // once, so the whole tree is covered without recursion.
  std::vector<platform::Transform*> open{&parent->GetTransform()};
  while (!open.empty()) {
    platform::Transform* at = open.back();
    open.pop_back();
    for (int i = 0; i < at->ChildCount(); ++i) {
      platform::Transform* child = at->GetChild(i);
      found.emplace_back(&child->GetGameObject());
      open.push_back(child);
    }
  }
  return found;
}

// An empty list gives an empty reference. Range must exclude its upper bound here, or the index
// could run one past the end.
platform::Ref<GameObject> RandomOf(const std::vector<platform::Ref<GameObject>>& list) {
  if (list.empty()) return {};
  return list[static_cast<size_t>(Rng().Range(0, static_cast<int>(list.size())))];
}

// Turns `transform` toward the horizontal direction of `to` by a fraction of the way.
void TurnToward(platform::Transform& transform, const glm::vec3& to, float fraction) {
  glm::vec3 direction = to - transform.Position();
  direction.y = 0.0f;
  // A target straight above or below leaves no horizontal direction, and normalising a zero vector
  // would give an invalid rotation.
  if (glm::length(direction) < 1e-4f) return;
  const glm::quat wanted = platform::Quaternions::LookRotation(glm::normalize(direction));
  // The fraction applies to the angle that is left, so the turn slows as it nears its goal. A
  // speed of 5 at a frame time of 0.02 s covers a tenth of it; the clamp keeps a long frame from
  // turning past the target.
  transform.SetRotation(glm::slerp(transform.Rotation(), wanted, std::clamp(fraction, 0.0f, 1.0f)));
}

// The shared shot-rate pattern: a shot when the countdown is spent, then the countdown runs.
template <typename ShotFn>
void RateLimited(float& current, float rapid, ShotFn shot) {
  // With current at 0 and rapid at 0.5, this call fires and sets 0.5; later calls count down, and
  // the first call that finds 0 or less fires again. The countdown moves only when the function is
  // called, so it stands still while an actor does not try to shoot. A rapid of 0 fires on every
  // call.
  if (current <= 0.0f) shot();
  if (current > 0.0f) current -= platform::Time::DeltaTime();
  else current = rapid;
}

// A velocity change toward `to` of `speed` x frame time, slowing within `slowdown`.
void Push(platform::Rigidbody* body, platform::Transform& transform, const glm::vec3& to, float maxSpeed,
          float slowdown, bool inverse, float& speedCurrent) {
  const glm::vec3 offset = to - transform.Position();
  const float distance = glm::length(offset);
  // Avoids dividing by a zero distance; speedCurrent keeps its last value in that case.
  if (distance < 1e-4f) return;
  float speed = maxSpeed;
  // Speed falls in proportion to the distance but not below half, so the actor still arrives. With
  // a maximum of 10 and a slowdown range of 20, a distance of 15 gives 7.5, and a distance of 5
  // gives 2.5, raised to 5.
  if (slowdown > 0.0f && distance < slowdown) speed = std::max(maxSpeed * distance / slowdown, maxSpeed * 0.5f);
  speedCurrent = speed;
  glm::vec3 change = offset / distance * speed * platform::Time::DeltaTime();
  if (inverse) change = -change;
  // With a rigidbody the change is added to its velocity and builds up over frames; without one
  // the same vector is a direct step in position.
  if (body) body->AddForce(change, platform::ForceMode::VelocityChange);
  else transform.SetPosition(transform.Position() + change);
}

}  // namespace

// Detaches the object from its parent and names it, for example, "Player437"; the number is what
// damagePlayer later receives. A mission container no longer has the object below it after this,
// so the mission relies on the references it has gathered.
int TakeAttackerName(GameObject& object) {
  const int id = Rng().Range(0, 1000);
  object.GetTransform().SetParent(nullptr, true);
  object.SetName("Player" + std::to_string(id));
  return id;
}

// --- StoryZone

void StoryZone::OnTriggerEnter(platform::Collider& other) {
  GameObject* me = GlobalVariables::myPlayer.Get();
  // Comparing the root lets any collider in the player's hierarchy trigger the zone, provided the
  // player object is itself a root.
  if (me && &other.GetTransform().Root() == &me->GetTransform()) Fire();
}

void StoryZone::Fire() {
  Controller* level = controller.Get();
  if (!level || used) return;
  if (event == "TriggerStartMission") {
    // Marked before the call, so entering the zone again has no effect even if the mission is over
    // by then.
    used = true;
    // The running mission's own zone does not start it over.
    if (level->Mission(index) != Controller::currentMission) level->TriggerStartMission(index);
  } else if (event == "TriggerStartBossFight") {
    used = true;
    level->TriggerStartBossFight();
  } else if (event == "TriggerLeaveMission") {
    // Not marked as used: this warning may come each time the player enters.
    level->TriggerLeaveMission();
  } else {
    platform::Log::Warning("story: a zone with the unknown event \"{}\"", event);
    // Marking it used limits the warning to one per zone.
    used = true;
  }
}

// --- Hostage

void Hostage::Awake() {
  waypoints = Descendants(waypointsParent);
  // The search keeps a repeated Awake from listing the hostage twice.
  if (std::find(allInScene.begin(), allInScene.end(), this) == allInScene.end()) allInScene.push_back(this);
}

void Hostage::OnDestroy() { std::erase(allInScene, this); }

void Hostage::PickWaypoint() { target = RandomOf(waypoints); }

// Stopping all tasks first ends the cat's endless action loop when it leaves IDLE. Entering
// PANIC_RUN clears both flags, which makes the hostage available to searching drones again.
void Hostage::SwitchState(State newState) {
  StopAllTasks();
  switch (newState) {
    case State::IDLE:
      if (type == Type::CAT) StartTask(CatActions());
      break;
    case State::KIDNAPPED:
      break;
    case State::PANIC_RUN:
      kidnapped = false;
      targeted = false;
      PickWaypoint();
      break;
  }
  state = newState;
}

platform::Task Hostage::CatActions() {
  // Loops without an end of its own; StopAllTasks in the next SwitchState is what ends it.
  for (;;) {
    co_await platform::WaitForSeconds(Rng().Range(3.0f, 6.0f));
    ++actionsPlayed;
  }
}

void Hostage::Update() {
  const float dt = platform::Time::DeltaTime();
  if (state == State::KIDNAPPED) {
    // Drones only set or clear the kidnapped flag, and the hostage follows it here. When the
    // carrying drone is shot down the flag drops, and the hostage runs again on its next update.
    if (!kidnapped) SwitchState(State::PANIC_RUN);
    return;
  }
  if (state != State::PANIC_RUN) return;
  platform::Transform& me = GetTransform();
  if (target) {
    TurnToward(me, PositionOf(target), speedRotate * dt);
    // Runs where it is facing, not straight at the waypoint, so the path curves while it turns.
    me.SetPosition(me.Position() + me.Forward() * speedRun * dt);
    glm::vec3 offset = PositionOf(target) - me.Position();
    offset.y = 0.0f;
    if (glm::length(offset) < DISTANCE_TO_WAYPOINT) PickWaypoint();
  }
  if (kidnapped) SwitchState(State::KIDNAPPED);
}

// --- Soldier

void Soldier::Awake() {
  ammoCurrent = ammoDefault;
  // The pointer's local resting place, to which Aim returns it when there is no target.
  if (pointer) _pointerRest = pointer->GetTransform().LocalPosition();
  waypoints = Descendants(waypointsParent);
  if (std::find(allInScene.begin(), allInScene.end(), this) == allInScene.end()) allInScene.push_back(this);
}

void Soldier::OnDestroy() { std::erase(allInScene, this); }

// Static so that callers can pass the result of Get() directly; a null soldier is ignored.
void Soldier::SwitchState(Soldier* soldier, State newState) {
  if (!soldier) return;
  soldier->StopAllTasks();
  // StopAllTasks may have cut a reload short. Its last line would then not run, and a reloading
  // flag left set would block Shoot for good.
  soldier->reloading = false;
  soldier->target = {};
  // Takes its enemies from the current mission, so currentMission must already be the soldier's
  // own. An empty list leaves no target, and LateUpdate then switches to LOOK_AT_PLAYER.
  if (newState == State::ATTACK_TARGET) {
    soldier->waypoint = RandomOf(soldier->waypoints);
    if (SavePeople* mission = Controller::currentMission)
      for (const auto& drone : mission->drones)
        if (Drone* live = drone.Get(); live && live->spaceShip) soldier->enemies.push_back(live->spaceShip);
    soldier->target = RandomOf(soldier->enemies);
  } else if (newState == State::LOOK_AT_PLAYER) {
    soldier->target = GlobalVariables::myPlayer;
  }
  soldier->state = newState;
}

void Soldier::LateUpdate() {
  // Aiming runs in every state; moving and shooting belong to ATTACK_TARGET alone.
  Aim();
  if (state != State::ATTACK_TARGET) return;
  platform::Transform& me = GetTransform();
  const glm::vec3 arms = me.Position() + glm::vec3(0.0f, 1.4f, 0.0f);
  // A target that is gone or more than 25 away is replaced by a random live enemy. The new one may
  // be too far as well, and is then drawn again on the next frame.
  if (!target || glm::distance(PositionOf(target), arms) > 25.0f) {
    std::erase_if(enemies, [](const platform::Ref<GameObject>& enemy) { return !enemy; });
    if (enemies.empty()) {
      // No ship of the mission is left, so the soldier stops fighting until something switches it
      // back.
      SwitchState(this, State::LOOK_AT_PLAYER);
      return;
    }
    target = RandomOf(enemies);
  }
  const float dt = platform::Time::DeltaTime();
  if (waypoint) {
    glm::vec3 direction = PositionOf(waypoint) - me.Position();
    direction.y = 0.0f;
    // Steps straight toward the waypoint whatever the facing, which allows running one way while
    // aiming another.
    if (glm::length(direction) > 1e-4f) me.SetPosition(me.Position() + glm::normalize(direction) * speedRun * dt);
    if (glm::length(direction) < 2.0f) waypoint = RandomOf(waypoints);
  }
  if (!target) return;
  const glm::vec3 toTarget = PositionOf(target) - arms;
  // Compares the line from the arms to the target with the line to the pointer. The pointer trails
  // behind the target, so shooting waits until the aim has caught up to within 3.
  angleToTarget = platform::Quaternions::Angle(toTarget, pointer ? PositionOf(pointer) - arms : me.Forward());
  // The target is the ship, while the state belongs to the Drone above it in the hierarchy. A
  // drone still in IDLE is not shot at.
  const Drone* drone = target->GetComponentInParent<Drone>(true);
  if (drone && drone->state != Drone::State::IDLE && angleToTarget < 3.0f && glm::length(toTarget) <= shootDistance)
    Shoot();
}

// Moves the pointer toward the target first and turns the body toward the pointer afterwards, so
// the aim leads and the body follows. Without a pointer the body turns to the target directly.
void Soldier::Aim() {
  platform::Transform& me = GetTransform();
  const float dt = platform::Time::DeltaTime();
  if (state == State::LOOK_AT_PLAYER && target) {
    glm::vec3 offset = PositionOf(target) - me.Position();
    offset.y = 0.0f;
    // Close to the player the direction changes wildly with small steps, so the soldier keeps its
    // facing inside 1.2.
    if (glm::length(offset) < 1.2f) return;
  }
  GameObject* aim = pointer.Get();
  if (!aim) {
    if (target) TurnToward(me, PositionOf(target), speedRotate * dt);
    return;
  }
  platform::Transform& point = aim->GetTransform();
  if (target) {
    if (glm::distance(PositionOf(target), point.Position()) > 0.1f)
      point.SetPosition(glm::mix(point.Position(), PositionOf(target), std::clamp(aimSpeed * dt, 0.0f, 1.0f)));
  } else if (glm::distance(point.LocalPosition(), _pointerRest) > 0.1f) {
    point.SetLocalPosition(glm::mix(point.LocalPosition(), _pointerRest, std::clamp(aimSpeed * dt, 0.0f, 1.0f)));
  }
  TurnToward(me, point.Position(), speedRotate * dt);
}

void Soldier::Shoot() {
  // The shot countdown also stands still while reloading, so whatever is left of it runs after the
  // reload and before the next shot.
  if (reloading) return;
  RateLimited(rapidCurrent, rapidDefault, [this] {
    if (ammoCurrent <= 0) StartTask(Reload());
    else StartTask(Shot());
  });
}

platform::Task Soldier::Shot() {
  --ammoCurrent;
  ++shotsFired;
  co_await platform::WaitForSeconds(0.1f);
}

// A state switch may cancel this before the ammunition is refilled. The count is then still 0, and
// the next attempt to shoot begins a new reload.
platform::Task Soldier::Reload() {
  reloading = true;
  co_await platform::WaitForSeconds(2.5f);
  ammoCurrent = ammoDefault;
  reloading = false;
}

// --- Drone

void Drone::Awake() {
  Controller* level = Controller::instance.Get();
  // In a rescue mission group is the mission's index; during the boss fight it stands for a turret
  // instead, so no mission is looked up. An index out of range also gives null.
  myMission = level && !level->bossFight.started ? level->Mission(group) : nullptr;
  heightCurrent = heightOnStart;
  PlaceShip();
  nameId = TakeAttackerName(GetGameObject());
  if (std::find(allInScene.begin(), allInScene.end(), this) == allInScene.end()) allInScene.push_back(this);
  state = State::IDLE;
}

void Drone::SetupSpecs() {
  const HamsterAttackData& data = Controller::data;
  hp = data.droneHp;
  flySpeedHor = data.droneSpeed;
  shootingAccuracy = data.droneAccuracy;
  rapidDefault = data.droneRapid;
  damage = data.droneDamage;
  // Climbing and sinking run at a third of the flight speed: 9 gives 3.
  flySpeedVer = data.droneSpeed / 3.0f;
}

bool Drone::ShieldShown() const { return shield && shield->ActiveSelf(); }

// Null unless the target is of type HOSTAGE and still exists, so callers need only this one check.
Hostage* Drone::TargetHostage() const {
  if (targetType != TargetType::HOSTAGE || !target) return nullptr;
  return target->GetComponent<Hostage>();
}

// A null node leaves an empty target, which Update answers in ATTACK_TARGET by searching again.
void Drone::SetTarget(GameObject* node, TargetType type) {
  target = platform::Ref<GameObject>(node);
  targetType = type;
}

void Drone::SwitchState(State newState) {
  StopAllTasks();
  switch (newState) {
    case State::KIDNAP:
      if (auto* body = GetComponent<platform::Rigidbody>()) {
        // Stops the drone and takes it out of the physics while it pulls the hostage up;
        // SearchTarget turns that back.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(true);
      }
      if (Hostage* hostage = TargetHostage()) {
        // The colliders go off and the flag goes on together. OnDestroy restores both if the drone
        // is lost before it has got away.
        for (platform::Collider* collider : hostage->GetComponentsInChildren<platform::Collider>(true))
          collider->SetEnabled(false);
        hostage->kidnapped = true;
      }
      break;
    case State::SEARCH_TARGET:
      StartTask(SearchTarget());
      break;
    default:
      break;
  }
  state = newState;
}

// Chooses what to do next: a free hostage of its own mission first, then a turret or the player in
// the boss fight, or else the mission's soldier. SwitchState stops all tasks, this one included,
// so nothing but the end may follow it here.
platform::Task Drone::SearchTarget() {
  SetShown(shield, false);
  if (auto* body = GetComponent<platform::Rigidbody>()) body->SetIsKinematic(false);
  target = {};
  // The random delay spreads the choices of drones that start searching together.
  co_await platform::WaitForSeconds(Rng().Range(0.2f, 0.4f));
  Controller* level = Controller::instance.Get();
  if (myMission) {
    Hostage* nearest = nullptr;
    float best = 0.0f;
    for (const auto& hostage : myMission->hostages) {
      Hostage* live = hostage.Get();
      if (!live || live->kidnapped || live->targeted) continue;
      const float distance = glm::distance(live->GetTransform().Position(), GetTransform().Position());
      if (!nearest || distance < best) {
        nearest = live;
        best = distance;
      }
    }
    if (nearest) {
      // Claims the hostage before anything else runs, so another drone's search passes it over.
      nearest->targeted = true;
      SetTarget(&nearest->GetGameObject(), TargetType::HOSTAGE);
      SwitchState(State::MOVE_TO_HOSTAGE);
      co_return;
    }
  }
  if (level && level->bossFight.started) {
    Turret* turret = group >= 0 && group < static_cast<int>(level->bossFight.turrets.size())
                         ? level->bossFight.turrets[static_cast<size_t>(group)].Get()
                         : nullptr;
    // Only a running turret is attacked. If turret 1 is off, starting up or already under attack,
    // a drone of group 1 goes for the player.
    if (turret && turret->state == Turret::State::ENABLED) {
      SetTarget(&turret->GetGameObject(), TargetType::TURRET);
    } else if (GlobalVariables::myPlayer) {
      SetTarget(GlobalVariables::myPlayer.Get(), TargetType::PLAYER);
    } else {
      co_return;
    }
  } else {
    // A mission without a soldier leaves the drone with nothing to attack: it keeps searching.
    Soldier* soldier = myMission ? myMission->soldier.Get() : nullptr;
    if (!soldier) co_return;
    SetTarget(&soldier->GetGameObject(), TargetType::SOLDIER);
  }
  SwitchState(State::ATTACK_TARGET);
}

// The drone's own transform carries the position over the ground, while the ship's height is
// heightCurrent in world space. Climbing and sinking change only that number, and this call makes
// it visible.
void Drone::PlaceShip() {
  if (!spaceShip) return;
  const glm::vec3 at = GetTransform().Position();
  spaceShip->GetTransform().SetPosition({at.x, heightCurrent, at.z});
}

void Drone::HoldHostage() {
  Hostage* hostage = TargetHostage();
  if (!hostage) return;
  // Hangs the hostage a fixed distance below the ship; called each frame while it is carried.
  hostage->GetTransform().SetPosition(PositionOf(spaceShip) - glm::vec3(0.0f, distHostageToShip, 0.0f));
}

void Drone::MoveToTarget(bool inverse) {
  Push(GetComponent<platform::Rigidbody>(), GetTransform(), PositionOf(target), flySpeedHor, distToSlowdown, inverse,
       speedCurrent);
}

void Drone::Update() {
  const float dt = platform::Time::DeltaTime();
  switch (state) {
    case State::IDLE:
    case State::SEARCH_TARGET:
      break;
    case State::FLY_IN:
      PlaceShip();
      // Sinks until the working height is reached and only then looks for a target.
      if (heightCurrent > heightOnTarget) heightCurrent -= flySpeedVer * dt;
      else SwitchState(State::SEARCH_TARGET);
      break;
    case State::MOVE_TO_HOSTAGE: {
      if (!target) {
        SwitchState(State::SEARCH_TARGET);
        break;
      }
      MoveToTarget(false);
      PlaceShip();
      glm::vec3 offset = PositionOf(target) - GetTransform().Position();
      offset.y = 0.0f;
      // Measured over the ground, since the drone hovers; the ship's height is checked on its own.
      if (glm::length(offset) <= distToKidnap && heightCurrent <= heightOnTarget) SwitchState(State::KIDNAP);
      break;
    }
    case State::KIDNAP: {
      Hostage* hostage = TargetHostage();
      if (!hostage) {
        SwitchState(State::SEARCH_TARGET);
        break;
      }
      platform::Transform& held = hostage->GetTransform();
      // Covers a fraction of the remaining way each frame, so the pull is fast at first. The climb
      // begins once the hostage is within its hanging distance of the ship.
      held.SetPosition(glm::mix(held.Position(), PositionOf(spaceShip), std::clamp(speedKidnap * dt, 0.0f, 1.0f)));
      if (glm::distance(held.Position(), PositionOf(spaceShip)) <= distHostageToShip) SwitchState(State::FLY_UP);
      break;
    }
    case State::FLY_UP:
      HoldHostage();
      // The shown shield doubles as the mark that this kidnapping has been counted, so the block
      // runs once. With heightFlyToBase at 30 it is counted above 10; until then the drone can be
      // shot down and the hostage freed.
      if (heightCurrent > heightFlyToBase / 3.0f && !ShieldShown()) {
        SetShown(shield, true);
        ++Controller::allKidnapped;
        if (myMission) {
          ++myMission->kidnappedPeople;
          myMission->CheckMission();
        }
      }
      if (heightCurrent < heightFlyToBase) heightCurrent += flySpeedVer * dt;
      else SwitchState(State::FLY_OUT);
      PlaceShip();
      break;
    case State::FLY_OUT: {
      HoldHostage();
      PlaceShip();
      const glm::vec3 base = kidnapToBase ? PositionOf(kidnapToBase) : GetTransform().Position() + glm::vec3(0, 0, 200);
      if (glm::distance(GetTransform().Position(), base) > 50.0f) {
        GetTransform().SetPosition(glm::mix(GetTransform().Position(), base, std::clamp(speedKidnap * dt, 0.0f, 1.0f)));
      } else {
        // The drone is in FLY_OUT here, a state in which OnDestroy does not release the hostage.
        // Its loss still counts toward the mission's killedDrones.
        if (Hostage* hostage = TargetHostage()) platform::Object::Destroy(&hostage->GetGameObject());
        platform::Object::Destroy(&GetGameObject());
      }
      break;
    }
    case State::ATTACK_TARGET: {
      if (!target) {
        SwitchState(State::SEARCH_TARGET);
        break;
      }
      const float distance = glm::distance(GetTransform().Position(), PositionOf(target));
      // With distShoot at 12 the drone closes in beyond 13, shoots from 13 inward, and below 4
      // shoots while backing away.
      if (distance > distShoot + 1.0f) {
        MoveToTarget(false);
      } else {
        Shoot();
        if (distance < distShoot / 3.0f) MoveToTarget(true);
      }
      PlaceShip();
      // A hostage can become free again when the drone holding it is shot down. An attacking drone
      // of the same mission then drops its target and searches anew.
      if (myMission && state == State::ATTACK_TARGET)
        for (const auto& hostage : myMission->hostages)
          if (Hostage* live = hostage.Get(); live && !live->kidnapped && !live->targeted) {
            SwitchState(State::SEARCH_TARGET);
            break;
          }
      break;
    }
  }
}

void Drone::Shoot() {
  RateLimited(rapidCurrent, rapidDefault, [this] { StartTask(Shot()); });
}

platform::Task Drone::Shot() {
  switch (targetType) {
    case TargetType::SOLDIER:
      // Draws the soldier's fire onto the ship that is shooting at it.
      if (Soldier* soldier = target ? target->GetComponent<Soldier>() : nullptr) soldier->target = spaceShip;
      break;
    case TargetType::TURRET:
      if (Turret* turret = target ? target->GetComponent<Turret>() : nullptr) {
        // The turret keeps each attacker once and stays shielded until none of them is alive, so a
        // second entry would serve no purpose.
        const bool listed = std::any_of(turret->drones.begin(), turret->drones.end(),
                                        [this](const platform::Ref<Drone>& d) { return d.Get() == this; });
        if (!listed) turret->drones.emplace_back(this);
        if (turret->state == Turret::State::ENABLED) turret->SwitchState(Turret::State::ATTACKED_BY_DRONE);
      }
      break;
    case TargetType::PLAYER:
      // Accuracy is a chance per shot: 0.3 hits about three times in ten.
      if (Rng().Value() <= shootingAccuracy) StoryHooks::Call(StoryHooks::damagePlayer, damage, nameId);
      break;
    case TargetType::HOSTAGE:
      break;
  }
  SetShown(gunFlares, true);
  co_await platform::WaitForSeconds(0.1f);
  SetShown(gunFlares, false);
}

void Drone::Hitted(float amount, const glm::vec3& fromWhere) {
  // Once the shield is up the kidnapping has been counted and can no longer be undone by a hit. A
  // drone without health left is ignored too, so its destruction is handled once.
  if (ShieldShown() || hp <= 0.0f) return;
  if (targetType == TargetType::HOSTAGE || targetType == TargetType::SOLDIER) {
    // A hit on one drone turns those of its group that attack the soldier against the player, the
    // hit one included. Drones still flying in are left to finish their arrival.
    for (Drone* other : std::vector<Drone*>(allInScene)) {
      if (other->group != group || other->targetType != TargetType::SOLDIER || other->state == State::FLY_IN) continue;
      other->SetTarget(GlobalVariables::myPlayer.Get(), TargetType::PLAYER);
      other->SwitchState(State::ATTACK_TARGET);
    }
  } else if (targetType == TargetType::TURRET) {
    SetTarget(GlobalVariables::myPlayer.Get(), TargetType::PLAYER);
  }
  if (auto* body = GetComponent<platform::Rigidbody>(); body && !body->IsKinematic()) {
    const glm::vec3 offset = fromWhere - GetTransform().Position();
    if (glm::length(offset) > 1e-4f) body->AddRelativeForce(glm::normalize(offset) * 3.0f);
  }
  hp -= amount;
  if (hp > 0.0f) return;
  // ForcedDestruction comes from a failed mission, not from a shot, so it adds no kill.
  if (amount < ForcedDestruction) ++Controller::allKills;
  if (GameObject* blast = ObjectPool::GetObjectFromPool(ExplosionPath, fromWhere)) blast->SetActive(true);
  // The wreck drops a para-hamster on whoever shot it down.
  const platform::Transform& ship = spaceShip ? spaceShip->GetTransform() : GetTransform();
  StoryHooks::Call(StoryHooks::launchParaHamster, ship.Position(), ship.Rotation(),
                   Controller::data.bossDamageParaHamster, 1.0f, 1.0f);
  platform::Object::Destroy(&GetGameObject());
}

// Each way of losing a drone ends here, so this is where the mission's count is kept. LeaveMission
// and a failed CheckMission change the state first, which keeps their clean-up out of the count.
void Drone::OnDestroy() {
  std::erase(allInScene, this);
  // The level's end clears the drones away: that wins no mission after the fact.
  if (myMission && myMission->state == SavePeople::State::PROCESS && Controller::instance && !Controller::deactivated) {
    ++myMission->killedDrones;
    myMission->CheckMission();
  }
  // Lost while holding a hostage: its colliders and flags are restored, so it can run and be
  // targeted again.
  if ((state == State::KIDNAP || state == State::FLY_UP) && target)
    if (Hostage* hostage = TargetHostage()) {
      for (platform::Collider* collider : hostage->GetComponentsInChildren<platform::Collider>(true))
        collider->SetEnabled(true);
      hostage->kidnapped = false;
      hostage->targeted = false;
    }
}

// --- Turret

void Turret::Awake() { SetShown(shield, true); }

void Turret::SwitchState(State newState) {
  switch (newState) {
    case State::ENABLED:
      // Looked up on each activation, as the level's boss reference is only filled in by
      // BossFight::Setup.
      if (Controller* level = Controller::instance.Get()) boss = level->bossFight.bossAI;
      break;
    case State::ENABLING:
      StartTask(Enabling());
      break;
    case State::DISABLED:
    case State::ATTACKED_BY_DRONE:
      SetShown(shield, true);
      break;
  }
  state = newState;
}

platform::Task Turret::Enabling() {
  // The data gives shots per minute while the countdown needs seconds between shots: 30 a minute
  // becomes 2 s.
  const float perMinute = Controller::data.turretRapid;
  // A rate of 0 shots a minute never shoots.
  rapidDefault = perMinute > 0.0f ? 60.0f / perMinute : 0.0f;
  // An empty countdown lets the turret fire on its first update after start-up.
  rapidCurrent = 0.0f;
  SetShown(shield, false);
  co_await platform::WaitForSeconds(StartUpSeconds);
  SwitchState(State::ENABLED);
}

void Turret::CheckPlayerHasCard() {
  Controller* level = Controller::instance.Get();
  if (!level || level->bossFight.cards <= 0) return;
  // The card is spent here, which is why StartFight sees fewer cards for each following turret.
  --level->bossFight.cards;
  SwitchState(State::ENABLING);
}

void Turret::Update() {
  if (state == State::ATTACKED_BY_DRONE) {
    // Destroyed attackers leave empty references behind. When the last is removed the turret goes
    // through its full start-up again, and it does not shoot while under attack.
    std::erase_if(drones, [](const platform::Ref<Drone>& drone) { return !drone; });
    if (drones.empty()) SwitchState(State::ENABLING);
    return;
  }
  // Without the check on rapidDefault a rate of 0 would make RateLimited fire on every frame.
  if (state != State::ENABLED || rapidDefault <= 0.0f) return;
  RateLimited(rapidCurrent, rapidDefault, [this] { StartTask(Shot()); });
}

platform::Task Turret::Shot() {
  ++shotsFired;
  SetShown(gunFlare, true);
  // Whether the shot hits is drawn at random; no projectile is traced. The boss reference may have
  // become empty by then, and the shot then has no effect.
  if (Rng().Value() < HitChance)
    if (Boss* target = boss.Get()) target->TurretAttack(PositionOf(target->spaceShip));
  co_await platform::WaitForSeconds(0.05f);
  SetShown(gunFlare, false);
}

// --- Boss

void Boss::Awake() {
  nameId = TakeAttackerName(GetGameObject());
  waypoints = Descendants(waypointsParent);
}

void Boss::SetupSpecs() {
  const HamsterAttackData& data = Controller::data;
  hp = data.bossHp;
  // Each barrier lies a fifth of the full health below the one before. With 1000 health the first
  // is at 800, the second at 600 and the third at 400.
  for (size_t i = 0; i < hpBarriers.size(); ++i) hpBarriers[i] = hp * (0.8f - 0.2f * static_cast<float>(i));
  rapidHamsters = data.bossRapidHamsters;
  rapidParaHamsters = data.bossRapidParaHamsters;
  damageHamsters = data.bossDamageHamster;
  damageParaHamsters = data.bossDamageParaHamster;
  // Kept as the limit by which Hitted tells strong hits from those of turret strength.
  damageFromTurrets = data.turretDamage;
}

void Boss::PickWaypoint() { targetWaypoint = RandomOf(waypoints); }

void Boss::SwitchState(State newState) {
  StopAllTasks();
  if (newState == State::COMBAT) {
    target = GlobalVariables::myPlayer;
    // The hamster volley waits its full interval and the para-hamsters half of theirs, so neither
    // starts with the fight: an interval of 10 s gives a first para volley after 5 s.
    rapidHamstersCur = rapidHamsters;
    rapidParaHamstersCur = rapidParaHamsters / 2.0f;
    PickWaypoint();
  }
  state = newState;
}

void Boss::Update() {
  if (state != State::COMBAT || !target) return;
  const float dt = platform::Time::DeltaTime();
  platform::Transform& me = GetTransform();
  // Within 3 counts as arrived. The draw is random and may return the same waypoint, in which case
  // it is repeated on the next frame.
  if (targetWaypoint && glm::distance(me.Position(), PositionOf(targetWaypoint)) < 3.0f) PickWaypoint();
  if (targetWaypoint)
    Push(GetComponent<platform::Rigidbody>(), me, PositionOf(targetWaypoint), flySpeedHor, distToSlowdown, false,
         speedCurrent);
  // Turning depends on the current flight speed, so the boss turns more slowly as it brakes near a
  // waypoint.
  TurnToward(me, PositionOf(target), speedCurrent * dt);
  // While a drone wave is being sent the boss flies and turns but starts no volley, and both
  // countdowns stand still. Volleys already running go on.
  if (immortal) return;
  RateLimited(rapidHamstersCur, rapidHamsters, [this] {
    ++volleysStarted;
    StartTask(HamsterVolley());
  });
  RateLimited(rapidParaHamstersCur, rapidParaHamsters, [this] {
    ++volleysStarted;
    StartTask(ParaHamsterVolley());
  });
}

// Each hamster takes 0.7 s, flash and pause together, so a volley of three would last 2.1 s. It
// runs as a task beside Update, and the boss keeps moving.
platform::Task Boss::HamsterVolley() {
  for (int i = 0; i < VolleySize; ++i) {
    SetShown(gunFlares, true);
    co_await platform::WaitForSeconds(0.1f);
    LaunchHamster();
    SetShown(gunFlares, false);
    co_await platform::WaitForSeconds(0.6f);
  }
}

platform::Task Boss::ParaHamsterVolley() {
  for (int i = 0; i < VolleySize; ++i) {
    LaunchParaHamster();
    co_await platform::WaitForSeconds(0.6f);
  }
}

void Boss::LaunchHamster() {
  const platform::Transform& barrel = gunBarrel ? gunBarrel->GetTransform() : GetTransform();
  // The start point is scattered by up to 3 around the barrel so that hamsters do not all leave
  // from one spot.
  const glm::vec3 at = barrel.Position() + Rng().InsideUnitSphere() * 3.0f;
  const glm::vec3 impulse = barrel.Forward() * Rng().Range(50.0f, 60.0f);
  ++hamstersLaunched;
  StoryHooks::Call(StoryHooks::launchRollingHamster, at, barrel.Rotation(), damageHamsters, impulse);
}

void Boss::LaunchParaHamster() {
  const platform::Ref<GameObject> point = RandomOf(paraHamstersPoints);
  // Without any launch point the boss's own position and rotation are used.
  const platform::Transform& from = point ? point->GetTransform() : GetTransform();
  ++paraHamstersLaunched;
  StoryHooks::Call(StoryHooks::launchParaHamster, from.Position(), from.Rotation(), damageParaHamsters,
                   ParaHamsterThrustScale, ParaHamsterLiftScale);
}

void Boss::Hitted(float amount, const glm::vec3& /*where*/) {
  // Ignoring hits after death keeps EndFight from being called twice.
  if (hp <= 0.0f || immortal) return;
  // Hits stronger than a turret's count for a fifth. With turret damage at 50, a hit of 50 takes
  // 50, while one of 100 takes only 20.
  hp -= amount > damageFromTurrets ? amount / 5.0f : amount;
  if (hp <= 0.0f) {
    Controller* level = Controller::instance.Get();
    // Stops volleys that are still running before the fight is closed.
    SwitchState(State::DIED);
    if (level) level->bossFight.EndFight();
    return;
  }
  // One barrier is handled per hit, and -1 means none is left. With barriers at 800 and 600, a hit
  // from 850 to 550 starts only the first wave; the second follows with the next hit that counts.
  // WaveSizes needs an entry for each barrier.
  if (hpBarrierCurrent != -1 && hp < hpBarriers[static_cast<size_t>(hpBarrierCurrent)]) {
    StartTask(DroneWave(WaveSizes[static_cast<size_t>(hpBarrierCurrent)]));
    hpBarrierCurrent = hpBarrierCurrent + 1 < static_cast<int>(hpBarriers.size()) ? hpBarrierCurrent + 1 : -1;
  }
}

// Sends count drones for each of three groups, one second apart: a count of 2 makes 6 drones in 3
// s, during which the boss takes no damage. The group number tells each drone which turret to go
// for.
platform::Task Boss::DroneWave(int count) {
  immortal = true;
  for (int group = 0; group < 3; ++group) {
    co_await platform::WaitForSeconds(1.0f);
    for (int i = 0; i < count; ++i) CreateDrone(group);
  }
  immortal = false;
}

void Boss::CreateDrone(int group) {
  GameObject* object = platform::Resources::Instantiate(Drone::DroneTemplate, GetTransform().Position(), GetTransform().Rotation());
  Drone* drone = object ? object->GetComponent<Drone>() : nullptr;
  ++dronesSent;
  if (!drone) return;
  drone->group = group;
  drone->heightOnStart = 4.0f;
  drone->heightCurrent = 4.0f;
  // Wave drones belong to no rescue mission, so they neither look for hostages nor count toward
  // one.
  drone->myMission = nullptr;
  drone->SetupSpecs();
  // After SetupSpecs, which would overwrite it: 10 becomes 14, while the vertical speed stays a
  // third of the unscaled value.
  drone->flySpeedHor *= 1.4f;
  // Skips FLY_IN, since the drone starts beside the boss at its working height.
  drone->SwitchState(Drone::State::SEARCH_TARGET);
}

}  // namespace StoryMode
