/*
 * Converts between Euler degrees, axis and angle, directions and quaternions, and measures angles,
 * without keeping any state. Euler and ToEuler depend on the same composition, Y * X * Z: the
 * matrix terms ToEuler reads follow from it, so one cannot change without the other. Zero-length
 * vectors give identity or a zero angle instead of a division by zero.
 */
#include "platform/object/Quaternions.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace platform {
namespace {

float Wrap360(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below, while 725 gives 5.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 359.9999f) wrapped = 0;  // keep -0.00001 from reading as 360
  return wrapped;
}

}  // namespace

glm::quat Quaternions::Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// asin yields only -90..90 for x, so Euler(100, 0, 0) reads back as (80, 180, 180), the same
// rotation in other angles.
glm::vec3 Quaternions::ToEuler(const glm::quat& rotation) {
  // R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] / R[2][2] give y, R[1][0] / R[1][1] give z.
  // glm matrices are column-major: m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the term just past 1, where asin would return NaN.
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX), y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll folds into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Quaternions::AngleAxis(float degrees, const glm::vec3& axis) {
  const float length = glm::length(axis);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat Quaternions::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 z = forward / length;
  glm::vec3 x = glm::cross(up, z);
  // Also catches a zero `up`, which leaves no X axis to normalize either.
  if (glm::length(x) < 1e-6f) return FromToRotation(glm::vec3(0, 0, 1), z);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Quaternions::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) {
    // Opposite: half a turn about any axis perpendicular to `from`.
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(a, b);
  // 1 + cosine and the cross product are the half-angle quaternion times a common factor, which
  // normalizing removes. Z to X gives (1, 0, 1, 0), then about (0.707, 0, 0.707, 0), a quarter
  // turn about Y.
  return glm::normalize(glm::quat(1 + cosine, axis.x, axis.y, axis.z));
}

float Quaternions::Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence abs; min keeps rounding from leaving the range of acos.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

float Quaternions::Angle(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la <= 0.0f || lb <= 0.0f) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace platform
