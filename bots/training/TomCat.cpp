/*
 * Drives the cat as a state machine. SwitchState performs what happens once on entering a state,
 * Update does the turning and moving of the current state frame by frame, and two timed tasks
 * carry the flights to the hand and to the hole. The cat itself moves from waking to walking, from
 * walking to waiting for food and from the hand flight to being held; the scene controller
 * requests the later turns of the story. Missing scene objects are tolerated by null checks or
 * fallback points.
 */
#include "bots/training/TomCat.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bots/training/BlackHole.h"
#include "bots/training/SphericalBlend.h"
#include "bots/training/TrainingPlayer.h"
#include "bots/training/TrainingSceneController.h"
#include "core/GlobalVariables.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"

namespace Training {
namespace {
// Distance at which a route point counts as reached, so the cat need not hit it exactly.
constexpr float kRouteReach = 1.0f;
constexpr float kFade = 0.2f;
}  // namespace

void TomCat::Awake() {
  instance = platform::Ref<TomCat>(this);
  StartTask(WakeLater());
  StartTask(MeowLoop());
}

void TomCat::OnDestroy() {
  // Clears the shared reference only if it still points here, so a newer cat that has taken it
  // over keeps it.
  if (instance.Get() == this) instance = nullptr;
}

// Looked up at each use, because the controller can be gone by the time a wait ends; callers must
// handle null.
platform::Animator* TomCat::SceneAnimator() const {
  TrainingSceneController* controller = TrainingSceneController::instance.Get();
  return controller ? controller->animCat.Get() : nullptr;
}

platform::Task TomCat::WakeLater() {
  co_await platform::WaitForSeconds(1.5f);
  if (platform::Animator* animator = SceneAnimator()) animator->CrossFadeInFixedTime("wake", kFade);
}

platform::Task TomCat::MeowLoop() {
  while (state == State::WAKIN) {
    co_await platform::WaitForSeconds(platform::Random::Global().Range(2.0f, 4.0f));
    if (platform::Animator* animator = SceneAnimator()) animator->SetTrigger("meow");
  }
}

// Turns the visual child and switches gravity on first; walking starts half a second later, in
// WalkAfterWake.
void TomCat::WakeUp() {
  if (platform::GameObject* visual = catVisual.Get()) visual->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  if (platform::Rigidbody* body = myRigidbody.Get()) body->SetUseGravity(true);
  StartTask(WalkAfterWake());
}

platform::Task TomCat::WalkAfterWake() {
  co_await platform::WaitForSeconds(0.5f);
  SwitchState(State::GOIN);
  platform::Physics::SetGravity(GlobalVariables::GravityDefault);
}

void TomCat::Meow() {
  // Counts the request even when no source or clip is set, so the count does not prove that a
  // sound was played.
  ++meowsPlayed;
  platform::AudioSource* audio = myAudio.Get();
  if (!audio || meows.empty()) return;
  // The pick is used directly as an index, so the integer Range must leave out its upper bound;
  // the empty list has been ruled out above.
  const int pick = platform::Random::Global().Range(0, static_cast<int>(meows.size()));
  audio->PlayOneShot(meows[static_cast<size_t>(pick)]);
}

// Runs the entry effects of the new state and stores it last. There is no check for entering the
// current state again, so a repeated call repeats its effects.
void TomCat::SwitchState(State next) {
  platform::Animator* animator = SceneAnimator();
  auto fade = [animator](const char* name) {
    if (animator) animator->CrossFadeInFixedTime(name, kFade);
  };
  switch (next) {
    case State::WAKIN:
    case State::IN_HAND:
      break;
    case State::GOIN:
      fade("walk");
      break;
    case State::WAIT_FOOD:
      Meow();
      // Stops motion left on the body, since Update only turns the cat while it waits.
      if (platform::Rigidbody* body = myRigidbody.Get()) body->SetVelocity(glm::vec3(0.0f));
      if (TrainingSceneController* controller = TrainingSceneController::instance.Get()) {
        // Opens the next part of the script: the food trigger leads to the controller's FeedCat1.
        SetShown(controller->kitchen.arrowFood, true);
        SetShown(controller->kitchen.triggerFood, true);
      }
      fade("sit");
      break;
    case State::LOOK_TO_FREEZER:
      Meow();
      fade("wake");
      break;
    case State::RUN:
      if (animator) animator->speed = animSpeedRun;
      fade("walk");
      // Scales the current speed, so 1.0 becomes 1.5. TurnToward uses the same value, which makes
      // the running cat turn faster too.
      walkSpeed *= 1.5f;
      break;
    case State::FLY_TO_HAND:
      Meow();
      if (animator) {
        // Undoes the run's animation speed, which would otherwise carry over into the flight.
        animator->speed = animSpeedNormal;
        animator->SetTrigger("fly");
      }
      // Gravity would pull against the positions that FlyToHand and the held state write.
      if (platform::Rigidbody* body = myRigidbody.Get()) body->SetUseGravity(false);
      StartTask(FlyToHand());
      break;
    case State::FLY_TO_HOLE:
      Meow();
      StartTask(FlyToHole());
      break;
  }
  state = next;
}

// A point 0.4 above the hand and 0.1 to its left, measured along the body's axes so that a
// twisting hand does not swing the cat around. Without a hand the player's own transform serves;
// without a player the cat's own position does, which keeps it in place.
glm::vec3 TomCat::HandPoint() const {
  TrainingPlayer* player = TrainingPlayer::Player.Get();
  if (!player) return GetTransform().Position();
  const platform::Transform* hand = player->RightHand() ? player->RightHand() : &player->GetTransform();
  const platform::Transform& body = player->GetTransform();
  return hand->Position() + 0.4f * body.Up() - 0.1f * body.Right();
}

glm::vec3 TomCat::FreezerLookPoint() const {
  TrainingSceneController* controller = TrainingSceneController::instance.Get();
  platform::GameObject* look = controller ? controller->freezerLookObj.Get() : nullptr;
  // The fallback lies straight ahead, so the cat keeps its heading when there is nothing to look
  // at.
  return look ? look->GetTransform().Position() : GetTransform().Position() + GetTransform().Forward();
}

void TomCat::TurnToward(const glm::vec3& point) {
  const glm::vec3 direction = point - GetTransform().Position();
  // A zero direction has no rotation to look along, as when the cat stands exactly on the point.
  if (glm::length(direction) <= 0.0f) return;
  const glm::quat wanted = platform::Quaternions::LookRotation(direction);
  // Covers a share of the remaining turn per frame: at speed 1 and a frame of 0.02 s, 4 percent.
  // The blend clamps the share to 1, so a long frame cannot overshoot.
  GetTransform().SetRotation(Slerp(GetTransform().Rotation(), wanted, platform::Time::DeltaTime() * walkSpeed * 2.0f));
}

void TomCat::MoveForward() {
  GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * walkSpeed * platform::Time::DeltaTime());
}

void TomCat::Update() {
  switch (state) {
    case State::GOIN: {
      if (catRoute.empty()) {
        SwitchState(State::WAIT_FOOD);
        return;
      }
      // Keeps a target set from outside within the route; the empty route has been handled above,
      // so the upper bound is at least 0.
      target = std::clamp(target, 0, static_cast<int>(catRoute.size()) - 1);
      platform::GameObject* point = catRoute[static_cast<size_t>(target)].Get();
      if (!point) return;
      TurnToward(point->GetTransform().Position());
      if (glm::distance(GetTransform().Position(), point->GetTransform().Position()) < kRouteReach) {
        if (target + 1 < static_cast<int>(catRoute.size())) {
          // With three points the target goes 0, 1, 2, and reaching the last one ends the walk.
          // After a step to the next point the cat still moves this frame, but turns to it from
          // the next frame on.
          ++target;
        } else {
          SwitchState(State::WAIT_FOOD);
          return;
        }
      }
      MoveForward();
      return;
    }
    case State::WAIT_FOOD:
      if (TrainingPlayer* player = TrainingPlayer::Player.Get()) TurnToward(player->Position());
      return;
    case State::LOOK_TO_FREEZER:
      TurnToward(FreezerLookPoint());
      if (TrainingSceneController* controller = TrainingSceneController::instance.Get(); controller && controller->animFreezer)
        controller->animFreezer->SetTrigger("shakeMe");
      return;
    case State::RUN:
      if (platform::GameObject* point = runToPoint.Get()) TurnToward(point->GetTransform().Position());
      MoveForward();
      return;
    case State::FLY_TO_HAND:
      TurnToward(FreezerLookPoint());
      return;
    case State::IN_HAND:
      TurnToward(FreezerLookPoint());
      // Written each frame so that the cat follows the hand, which moves with the player.
      GetTransform().SetPosition(HandPoint());
      return;
    case State::FLY_TO_HOLE:
      if (TrainingSceneController* controller = TrainingSceneController::instance.Get(); controller && controller->blackHole)
        TurnToward(controller->blackHole->HolePosition());
      return;
    case State::WAKIN:
      return;
  }
}

// Takes about half a second, as the timer runs at double speed. The hand point is read anew each
// frame, because the player can move during the flight.
platform::Task TomCat::FlyToHand() {
  const glm::vec3 start = GetTransform().Position();
  float timer = 0.0f;
  for (;;) {
    // Tested before the step, so the frame that passed 1 has already placed the cat at the hand
    // when the state changes.
    if (timer > 1.0f) {
      SwitchState(State::IN_HAND);
      co_return;
    }
    timer += 2.0f * platform::Time::DeltaTime();
    GetTransform().SetPosition(Slerp(start, HandPoint(), timer));
    co_await nullptr;
  }
}

platform::Task TomCat::FlyToHole() {
  const glm::vec3 start = GetTransform().Position();
  float timer = 0.0f;
  while (timer <= 1.0f) {
    timer += platform::Time::DeltaTime();
    TrainingSceneController* controller = TrainingSceneController::instance.Get();
    // Without a hole the cat flies from its start to its start, so it stays put for the second and
    // then vanishes.
    const glm::vec3 hole = controller && controller->blackHole ? controller->blackHole->HolePosition() : start;
    GetTransform().SetPosition(Slerp(start, hole, timer));
    co_await nullptr;
  }
  GetGameObject().SetActive(false);
}

}  // namespace Training
