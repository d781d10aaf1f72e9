#pragma once
// What makes a map move locally, on every client from what it sees (nothing of it is sent):
// doors that open while an avatar stands in their trigger, platforms that move between two
// points (all the time, or while something stands on them), fans that lift the own player to
// a hover height, and objects that switch themselves off a while after they were switched on.
// The map marks them: an object carrying the named value "world" with the component's name.
// Main thread only.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class AudioClip;
class CharacterMotor;
class Collider;
class GameObject;
class Transform;
}  // namespace platform

// The colliders standing in a trigger now (the physics tells enters and exits).
class TriggerPresence {
 public:
  void Enter(platform::Collider& other);
  void Exit(platform::Collider& other);
  // The ones still there (destroyed ones are dropped).
  std::vector<platform::Collider*> Inside();

 private:
  std::vector<platform::Ref<platform::Collider>> inside_;
};

class TriggersDoors : public platform::Component, public platform::CollisionReceiver {
 public:
  enum class TriggerType { singleSlidedDoor = 0, doubleSlidedDoor = 1, singleRotatingDoor = 2 };
  enum class TargetType { players = 0, another = 1 };

  TriggerType triggerType = TriggerType::singleSlidedDoor;
  TargetType targetType = TargetType::players;
  float openDistance = 0.5f;
  float openSpeed = 0.5f;
  platform::Transform* door1 = nullptr;
  platform::Transform* door2 = nullptr;
  glm::vec3 door1start{0.0f}, door2start{0.0f}, door1end{0.0f}, door2end{0.0f};
  glm::vec3 door1startRot{0.0f}, door1endRot{0.0f};
  std::shared_ptr<const platform::AudioClip> open, close;
  bool closed = true;
  int targetCount = 0;

  // An avatar, the own or another client's.
  static bool ValidCharacter(const platform::Collider& collider);

  void OnTriggerEnter(platform::Collider& other) override { presence_.Enter(other); }
  void OnTriggerExit(platform::Collider& other) override { presence_.Exit(other); }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  platform::Task SlidingDoors(bool opening);
  platform::Task RotatingDoors(bool opening);
  void Play(const std::shared_ptr<const platform::AudioClip>& clip);
  TriggerPresence presence_;
  platform::TaskHandle routine_;
};

class PlatformMove : public platform::Component, public platform::CollisionReceiver {
 public:
  glm::vec3 moveDistance{0.0f};
  float speed = 0.015f;
  bool workOnCollide = true;
  std::shared_ptr<const platform::AudioClip> startMove, backMove;
  glm::vec3 start{0.0f}, end{0.0f};
  bool targetInTrigger = false;
  bool idle = false;

  void OnTriggerEnter(platform::Collider& other) override { presence_.Enter(other); }
  void OnTriggerExit(platform::Collider& other) override { presence_.Exit(other); }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  platform::Task Move(int state, glm::vec3 target, std::shared_ptr<const platform::AudioClip> clip);
  void StartMove(int state, const glm::vec3& target, const std::shared_ptr<const platform::AudioClip>& clip);
  TriggerPresence presence_;
  platform::TaskHandle routine_;
};

class VentilatorForce : public platform::Component, public platform::CollisionReceiver {
 public:
  static constexpr float RestingFallSpeed = 20.0f;

  int targetCount = 0;
  platform::Ref<platform::Collider> collider;
  platform::Ref<platform::CharacterMotor> motor;
  float coef1 = -10.0f;  // minus the hover height over the fan
  float coef2 = 1.0f;
  float time = 1.0f;  // the divisor of the lift speed, 1 .. 999
  bool resetedTime = false;

  void MoveUp();
  void Back();

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 protected:
  void FixedUpdate() override;
};

class DeactivateOnEnableInTime : public platform::Component {
 public:
  float time = 2.0f;
  float _currentTime = 0.0f;

 protected:
  void OnEnable() override { _currentTime = 0.0f; }
  void Update() override;
};

namespace WorldMotion {
// Puts the components on the map's marked objects ("world" = "TriggersDoors", "PlatformMove",
// "VentilatorForce", and the no-build volumes "DontBuildHere"; their other named values set
// the fields). Returns how many.
int Attach();
}  // namespace WorldMotion
