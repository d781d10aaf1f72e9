#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/CharacterController.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

glm::vec3 Level(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

glm::vec3 Toward(const glm::vec3& current, const glm::vec3& target, float maxChange) {
  const glm::vec3 change = target - current;
  const float length = glm::length(change);
  return length <= maxChange || length < 1e-6f ? target : current + change * (maxChange / length);
}

}  // namespace

// The speeds form an ellipse in the object's frame: forward or backward along z, sideways along x.
float CharacterMotor::MaxSpeedInDirection(const glm::vec3& direction) const {
  const glm::vec3 local = GetTransform().InverseTransformDirection(direction);
  const glm::vec3 flat(local.x, 0.0f, local.z);
  if (glm::length(flat) < 1e-6f || maxSidewaysSpeed <= 0.0f) return 0.0f;
  const float stretch = (flat.z > 0.0f ? maxForwardSpeed : maxBackwardsSpeed) / maxSidewaysSpeed;
  const glm::vec3 unit = glm::normalize(glm::vec3(flat.x, 0.0f, flat.z / stretch));
  return glm::length(glm::vec3(unit.x, 0.0f, unit.z * stretch)) * maxSidewaysSpeed;
}

void CharacterMotor::FixedUpdate() {
  CharacterController* controller = GetComponent<CharacterController>();
  const float dt = Time::DeltaTime();
  if (!controller || !controller->IsActiveAndEnabled() || !(dt > 0.0f)) return;

  // Walking: toward the wanted velocity, within the acceleration of ground or air.
  glm::vec3 wanted(0.0f);
  const glm::vec3 input = canControl ? Level(inputMoveDirection) : glm::vec3(0.0f);
  const float amount = std::min(glm::length(input), 1.0f);
  if (std::isfinite(amount) && amount > 1e-6f) wanted = glm::normalize(input) * (MaxSpeedInDirection(input) * amount);
  const float acceleration = grounded_ ? maxGroundAcceleration : maxAirAcceleration;
  const glm::vec3 level = Toward(Level(velocity_), wanted, std::max(0.0f, acceleration) * dt);

  // Falling: gravity up to the maximum fall speed; a jump leaves the ground.
  float vertical = grounded_ ? std::min(0.0f, velocity_.y) : velocity_.y;
  vertical += gravity.y * dt;
  // A negative maximum fall speed is a least rising speed: a fan lifts the body with it.
  vertical = std::max(vertical, -maxFallSpeed);
  if (grounded_ && inputJump && canControl && !jumping_) {
    vertical = std::sqrt(2.0f * std::max(0.0f, jumpBaseHeight) * std::abs(gravity.y));
    jumping_ = true;
  }
  velocity_ = glm::vec3(level.x, vertical, level.z) + Level(gravity) * dt;

  const glm::vec3 before = GetTransform().Position();
  const uint8_t flags = controller->Move(velocity_ * dt);
  const glm::vec3 moved = (GetTransform().Position() - before) / dt;
  grounded_ = controller->IsGrounded();
  // What blocked the move takes that part of the velocity away.
  if (flags & CollisionSides) {
    velocity_.x = moved.x;
    velocity_.z = moved.z;
  }
  if ((flags & CollisionAbove) && velocity_.y > 0.0f) velocity_.y = 0.0f;
  if (grounded_ && velocity_.y <= 0.0f) jumping_ = false;
}

}  // namespace platform
