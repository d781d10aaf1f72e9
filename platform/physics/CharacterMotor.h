#pragma once
// The walking motor of a character: each fixed step it turns the input direction into a
// velocity (limited by the forward, sideways and backward speeds in the object's own
// frame and by the accelerations), adds gravity up to the maximum fall speed, jumps on
// request while grounded, and moves the object's CharacterController by it.
#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"

namespace platform {

class CharacterController;

class CharacterMotor : public Component {
 public:
  bool canControl = true;
  // World-space direction to walk; its length (at most 1) scales the speed.
  glm::vec3 inputMoveDirection{0.0f};
  // While set, the motor jumps whenever it stands on the ground.
  bool inputJump = false;

  float maxForwardSpeed = 10.0f;
  float maxSidewaysSpeed = 10.0f;
  float maxBackwardsSpeed = 10.0f;
  float maxGroundAcceleration = 30.0f;
  float maxAirAcceleration = 20.0f;
  float maxFallSpeed = 20.0f;  // below 0: the least speed the body rises at
  glm::vec3 gravity{0.0f, -20.0f, 0.0f};
  float jumpBaseHeight = 1.0f;  // height of a jump, from the speed it starts with

  bool Grounded() const { return grounded_; }
  bool IsJumping() const { return jumping_; }
  const glm::vec3& Velocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& velocity) { velocity_ = velocity; }
  // The largest walking speed toward a world direction.
  float MaxSpeedInDirection(const glm::vec3& direction) const;

 protected:
  void FixedUpdate() override;

 private:
  glm::vec3 velocity_{0.0f};
  bool grounded_ = false;
  bool jumping_ = false;
};

}  // namespace platform
