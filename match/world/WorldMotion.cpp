/*
 * Doors and platforms gather colliders from the trigger callbacks in a TriggerPresence and judge
 * them in FixedUpdate, which starts a coroutine that moves the transform a little each frame. A
 * new movement first stops the one held in routine_, so a single coroutine drives an object and
 * sets out from wherever the last one left it. The fan has no coroutine: it rewrites the fall
 * speed limit of the own player's motor each physics step. Attach puts the components on the map's
 * objects and must fill the fields Awake reads before the object wakes.
 */
#include "match/world/WorldMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "builder/DontBuildHere.h"
#include "combat/damage/DamageGetter.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/maps/MapProperties.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/task/Task.h"
#include "platform/time/Time.h"
#include "rooms/PlayerManager_2.h"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A collider may sit on a child object while the avatar component is looked up on the topmost one,
// hence the climb to the root.
platform::GameObject& RootOf(const platform::Collider& collider) {
  return const_cast<platform::Transform&>(collider.GetTransform()).Root().GetGameObject();
}

PlayerManager_2* AvatarOf(const platform::Collider& collider) { return RootOf(collider).GetComponent<PlayerManager_2>(); }

void PlayOnce(platform::Component& at, const std::shared_ptr<const platform::AudioClip>& clip) {
  // Leaving before the lookup keeps a silent object from being given an AudioSource.
  if (!clip) return;
  platform::AudioSource* source = at.GetComponent<platform::AudioSource>();
  if (!source) source = at.GetGameObject().AddComponent<platform::AudioSource>();
  source->PlayOneShot(clip);
}

}  // namespace

// --- presence in a trigger ---

void TriggerPresence::Enter(platform::Collider& other) {
  // One entry per collider, however often its enter is told, so a single exit removes it.
  for (const platform::Ref<platform::Collider>& known : inside_)
    if (known.Get() == &other) return;
  inside_.emplace_back(&other);
}

void TriggerPresence::Exit(platform::Collider& other) {
  std::erase_if(inside_, [&](const platform::Ref<platform::Collider>& known) { return known.Get() == &other; });
}

std::vector<platform::Collider*> TriggerPresence::Inside() {
  // A collider destroyed inside the trigger remains as an empty reference; with those dropped
  // first, callers get no null pointers.
  std::erase_if(inside_, [](const platform::Ref<platform::Collider>& known) { return !known; });
  std::vector<platform::Collider*> colliders;
  for (const platform::Ref<platform::Collider>& known : inside_) colliders.push_back(known.Get());
  return colliders;
}

// --- doors ---

bool TriggersDoors::ValidCharacter(const platform::Collider& collider) { return AvatarOf(collider) != nullptr; }

// The leaves' placement at this moment becomes the closed pose, and the open one is derived from
// it once. Sliding doors keep world positions, the rotating one local angles. With no child at all
// door1 stays null, which makes FixedUpdate leave early.
void TriggersDoors::Awake() {
  platform::Transform& self = GetTransform();
  if (triggerType == TriggerType::doubleSlidedDoor && self.ChildCount() < 2) triggerType = TriggerType::singleSlidedDoor;
  if (self.ChildCount() < 1) {
    platform::Log::Warning("TriggersDoors: \"{}\" has no door leaf", GetGameObject().Name());
    return;
  }
  door1 = self.GetChild(0);
  switch (triggerType) {
    case TriggerType::singleSlidedDoor:
      door1start = door1->Position();
      door1end = door1start + door1->Forward() * openDistance;
      break;
    case TriggerType::doubleSlidedDoor:
      door2 = self.GetChild(1);
      door1start = door1->Position();
      door2start = door2->Position();
      door1end = door1start + door1->Right() * openDistance;
      door2end = door2start - door2->Right() * openDistance;  // the leaves part
      break;
    case TriggerType::singleRotatingDoor:
      door1startRot = door1->LocalEulerAngles();
      door1endRot = door1startRot + glm::vec3(0.0f, 0.0f, 90.0f);
      break;
  }
}

void TriggersDoors::FixedUpdate() {
  targetCount = 0;
  for (platform::Collider* inside : presence_.Inside())
    if (ValidCharacter(*inside)) targetCount = 1;
  if (!door1) return;
  const bool rotating = triggerType == TriggerType::singleRotatingDoor;
  if (targetCount > 0) {
    // closed changes when a routine begins, not when it ends, so a door already on its way is not
    // restarted, while one still closing turns round as soon as an avatar enters.
    if (closed) {
      StopTask(routine_);
      routine_ = StartTask(rotating ? RotatingDoors(true) : SlidingDoors(true));
    }
  } else if (!closed) {
    StopTask(routine_);
    routine_ = StartTask(rotating ? RotatingDoors(false) : SlidingDoors(false));
  }
  targetCount = 0;
}

void TriggersDoors::Play(const std::shared_ptr<const platform::AudioClip>& clip) { PlayOnce(*this, clip); }

platform::Task TriggersDoors::SlidingDoors(bool opening) {
  closed = !opening;
  Play(opening ? open : close);
  // t grows by openSpeed a second, so 0.5 gives a run of 2 seconds. Mixing from the current
  // position lets a door interrupted halfway carry on without a jump.
  for (float t = 0.0f; t < 1.0f; t += platform::Time::DeltaTime() * openSpeed) {
    // Each step closes the fraction t of what is left: quick at first, easing out, no snap.
    const float share = Clamp01(t);
    if (door1) door1->SetPosition(glm::mix(door1->Position(), opening ? door1end : door1start, share));
    if (door2) door2->SetPosition(glm::mix(door2->Position(), opening ? door2end : door2start, share));
    co_await nullptr;
  }
}

platform::Task TriggersDoors::RotatingDoors(bool opening) {
  closed = !opening;
  platform::Collider* leaf = door1 ? door1->GetGameObject().GetComponent<platform::Collider>() : nullptr;
  // The leaf stops colliding before it swings and collides again only after a completed closing; a
  // closing cut short by someone entering leaves it off.
  if (opening && leaf) leaf->SetEnabled(false);
  Play(opening ? open : close);
  const glm::vec3 initial = door1 ? door1->LocalEulerAngles() : glm::vec3(0.0f);
  const glm::vec3 target = opening ? door1endRot : door1startRot;
  // openSpeed is a divisor here, the length of the swing in seconds. The angle is taken from the
  // fixed initial pose, so the pace is even, unlike that of the sliding leaves.
  for (float t = 0.0f; t < 1.0f; t += platform::Time::DeltaTime() / openSpeed) {
    if (door1) door1->SetLocalEulerAngles(initial + (target - initial) * Clamp01(t));
    co_await nullptr;
  }
  if (!opening && leaf) leaf->SetEnabled(true);
}

// --- platforms ---

void PlatformMove::Awake() {
  start = GetTransform().LocalPosition();
  end = start + moveDistance;
}

void PlatformMove::StartMove(int state, const glm::vec3& target, const std::shared_ptr<const platform::AudioClip>& clip) {
  StopTask(routine_);
  routine_ = StartTask(Move(state, target, clip));
}

void PlatformMove::FixedUpdate() {
  if (workOnCollide) {
    for (platform::Collider* inside : presence_.Inside()) {
      platform::GameObject& root = RootOf(*inside);
      if (root.GetComponent<PlayerManager_2>() || inside->GetGameObject().GetComponent<DamageGetter>() ||
          root.GetComponent<DamageGetter>()) {
        targetInTrigger = true;
      }
    }
    // idle means returning to start or resting there. It begins false, so the first step with
    // nobody aboard runs a return, which sets it and arms the platform; only then does a passenger
    // send it to the end.
    if (targetInTrigger && idle) {
      StartMove(0, end, startMove);
    } else if (!targetInTrigger && !idle) {
      StartMove(1, start, backMove);
    }
    targetInTrigger = false;
    return;
  }
  const glm::vec3 at = GetTransform().LocalPosition();
  // The squared distance is compared, so 1e-10 stands for 0.00001 units. Between the two ends
  // neither test holds and the running move is left alone.
  const auto same = [](const glm::vec3& a, const glm::vec3& b) { return glm::dot(a - b, a - b) < 1e-10f; };
  if (same(at, start)) {
    StartMove(0, end, startMove);
  } else if (same(at, end)) {
    StartMove(1, start, backMove);
  }
}

// The target and clip are taken by value because the coroutine goes on after StartMove has
// returned, when references passed to it might no longer be valid.
platform::Task PlatformMove::Move(int state, glm::vec3 target, std::shared_ptr<const platform::AudioClip> clip) {
  idle = state == 1;
  PlayOnce(*this, clip);
  for (float t = 0.0f;; t += platform::Time::DeltaTime() * speed) {
    platform::Transform& self = GetTransform();
    if (t >= 1.0f) {
      self.SetLocalPosition(target);
      co_return;
    }
    // Each share is of the way still left, so shares compound. At speed 0.015 and 50 frames a
    // second t gains 0.0003 a frame: after 100 frames t is only 0.03, yet about 23 percent of the
    // way remains.
    self.SetLocalPosition(glm::mix(self.LocalPosition(), target, Clamp01(t)));
    co_await nullptr;
  }
}

// --- fans ---

void VentilatorForce::OnTriggerEnter(platform::Collider& other) {
  PlayerManager_2* avatar = AvatarOf(other);
  if (!avatar || !avatar->IsMine()) return;
  collider = platform::Ref<platform::Collider>(&other);
  // Colliders are counted, not players, so an avatar with several keeps the fan working until the
  // last has left.
  ++targetCount;
  if (!motor) motor = avatar->motor.body;
}

void VentilatorForce::OnTriggerExit(platform::Collider& other) {
  PlayerManager_2* avatar = AvatarOf(other);
  if (!avatar || !avatar->IsMine() || targetCount <= 0) return;
  --targetCount;
  Back();
}

void VentilatorForce::Back() {
  // MoveUp leaves its own limit in the motor, so the resting value has to be put back. If other
  // colliders are still inside, the next physics step lifts again.
  if (platform::CharacterMotor* body = motor.Get()) body->maxFallSpeed = RestingFallSpeed;
  // The jump held while hovering is let go, or the player would hop on after the fan.
  if (platform::Collider* inside = collider.Get())
    if (PlayerManager_2* avatar = AvatarOf(*inside)) avatar->motor.inputJump = false;
}

void VentilatorForce::FixedUpdate() {
  if (targetCount > 0) MoveUp();
}

void VentilatorForce::MoveUp() {
  platform::Collider* inside = collider.Get();
  platform::CharacterMotor* body = motor.Get();
  if (!inside || !body) return;
  if (PlayerManager_2* avatar = AvatarOf(*inside)) avatar->motor.inputJump = true;
  // d is the height relative to the current hover height, negative below it. At 4 over the fan
  // with coef1 -10, d is -6; divided by a time of 1 it gives a fall limit of -6, which means
  // rising.
  float d = coef1 + (RootOf(*inside).GetTransform().Position().y - GetTransform().Position().y);
  // The size limit comes first: any height off the hover height counts as at least 1 m.
  if (d != 0.0f) d = std::copysign(std::clamp(std::abs(d), 1.0f, 999.0f), d);
  // Crossing the hover height moves it to the far side: 7 once above, 15 once below. The player
  // thus swings between the two heights, and time returns to 5 at each reversal so that the new
  // direction starts gently.
  if (d >= 1.0f) {
    coef1 = -7.0f;
    if (!resetedTime) time = 5.0f;
    resetedTime = true;
  } else if (d <= -1.0f) {
    coef1 = -15.0f;
    if (resetedTime) time = 5.0f;
    resetedTime = false;
  }
  // Falling from 5 to 1 over four seconds, the divisor makes the speed build up; the floor of 1
  // also rules out a division by zero.
  time = std::clamp(time - platform::Time::DeltaTime(), 1.0f, 999.0f);
  body->maxFallSpeed = d / time;
}

// --- timed switch-off ---

void DeactivateOnEnableInTime::Update() {
  _currentTime += platform::Time::DeltaTime();
  // OnEnable zeroes the count, so an object switched on again gets its full time.
  if (time <= _currentTime) GetGameObject().SetActive(false);
}

// --- from the map ---

namespace WorldMotion {

// Objects that already have their component are passed over, so a repeated call adds no second one
// and counts only what it added.
int Attach() {
  int count = 0;
  // Inactive ones too: the map scene is dressed while it is built.
  for (platform::MapProperties* values : platform::Object::FindObjectsOfType<platform::MapProperties>(true)) {
    const std::string kind = values->Get("world");
    if (kind.empty()) continue;
    platform::GameObject& object = values->GetGameObject();
    if (kind == "TriggersDoors") {
      if (object.GetComponent<TriggersDoors>()) continue;
      const int type = values->GetInt("triggerType").value_or(0);
      if (type < 0 || type > 2) {
        platform::Log::Warning("WorldMotion: door \"{}\" of unknown kind {} skipped", object.Name(), type);
        continue;
      }
      // The door reads its leaves when it wakes: set its kind before that.
      const bool wasActive = object.ActiveSelf();
      object.SetActive(false);
      auto* door = object.AddComponent<TriggersDoors>();
      door->triggerType = static_cast<TriggersDoors::TriggerType>(type);
      door->openDistance = values->GetFloat("openDistance").value_or(door->openDistance);
      object.SetActive(wasActive);
    } else if (kind == "PlatformMove") {
      if (object.GetComponent<PlatformMove>()) continue;
      // Awake computes end from moveDistance, so the distance must be set while the object is off;
      // woken earlier, the platform would have its end at its start. An object that was off stays
      // off.
      const bool wasActive = object.ActiveSelf();
      object.SetActive(false);
      auto* platform = object.AddComponent<PlatformMove>();
      platform->moveDistance = {values->GetFloat("moveX").value_or(0.0f), values->GetFloat("moveY").value_or(0.0f),
                                values->GetFloat("moveZ").value_or(0.0f)};
      platform->workOnCollide = values->GetInt("workOnCollide").value_or(1) != 0;
      platform->speed = values->GetFloat("speed").value_or(platform->speed);
      object.SetActive(wasActive);
    } else if (kind == "VentilatorForce") {
      if (object.GetComponent<VentilatorForce>()) continue;
      object.AddComponent<VentilatorForce>();
    } else if (kind == "DontBuildHere") {
      if (object.GetComponent<DontBuildHere>()) continue;
      object.AddComponent<DontBuildHere>();
    } else {
      platform::Log::Warning("WorldMotion: \"{}\" names an unknown kind '{}'", object.Name(), kind);
      continue;
    }
    ++count;
  }
  return count;
}

}  // namespace WorldMotion
