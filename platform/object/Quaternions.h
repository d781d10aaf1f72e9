#pragma once
// Rotation helpers in the engine's convention: left-handed, Y up, Z forward; Euler angles
// in degrees, applied Z first, then X, then Y (positive X pitches the forward axis down).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct Quaternions {
  static glm::quat Euler(const glm::vec3& degrees);
  static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
  // Angles in 0..360, the inverse of Euler.
  static glm::vec3 ToEuler(const glm::quat& rotation);
  static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
  // Z along `forward`, Y as close to `up` as it can be. A zero forward gives identity;
  // a forward parallel to `up` turns the shortest way from Z.
  static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
  static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
  static float Angle(const glm::quat& a, const glm::quat& b);  // degrees
  // The angle between two directions in degrees; 0 when either has no length.
  static float Angle(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace platform
