#pragma once
// The training's cat: it wakes with the player, walks its route to the bowl, waits for food,
// looks at the fridge, runs, flies into the player's hand and then into the black hole. Its
// walk, sit and fly animations play on the scene controller's cat animator. Main thread only.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace Training {

class TomCat : public platform::Component {
 public:
  enum class State { WAKIN = 0, GOIN = 1, WAIT_FOOD = 2, LOOK_TO_FREEZER = 3, RUN = 4, FLY_TO_HAND = 5, IN_HAND = 6, FLY_TO_HOLE = 7 };

  static inline platform::Ref<TomCat> instance;

  std::vector<std::shared_ptr<const platform::AudioClip>> meows;
  float walkSpeed = 1.0f;
  platform::Ref<platform::GameObject> catVisual;
  platform::Ref<platform::GameObject> runToPoint;
  std::vector<platform::Ref<platform::GameObject>> catRoute;
  platform::Ref<platform::Rigidbody> myRigidbody;
  platform::Ref<platform::Animator> myAnimator;
  platform::Ref<platform::AudioSource> myAudio;
  float animSpeedNormal = 1.8f;
  float animSpeedRun = 3.0f;
  int target = 0;

  State CurrentState() const { return state; }
  void WakeUp();
  void SwitchState(State next);
  int Meows() const { return meowsPlayed; }

  static void ResetForTests() { instance = nullptr; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task WakeLater();
  platform::Task MeowLoop();
  platform::Task WalkAfterWake();
  platform::Task FlyToHand();
  platform::Task FlyToHole();
  void Meow();
  void TurnToward(const glm::vec3& point);
  void MoveForward();
  platform::Animator* SceneAnimator() const;
  glm::vec3 HandPoint() const;
  glm::vec3 FreezerLookPoint() const;

  State state = State::WAKIN;
  int meowsPlayed = 0;
};

}  // namespace Training
