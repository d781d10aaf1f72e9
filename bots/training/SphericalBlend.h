#pragma once
// The spherical blends the training's motions use, the blend factor clamped to 0..1: of two
// rotations, and of two positions (the direction turns by the angle between them and the
// length changes linearly).
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Training {

inline glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

inline glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA <= 1e-6f || lengthB <= 1e-6f) return a + (b - a) * t;
  const float length = lengthA + (lengthB - lengthA) * t;
  const glm::vec3 from = a / lengthA;
  const glm::vec3 to = b / lengthB;
  const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
  if (angle <= 1e-5f) return from * length;
  glm::vec3 axis = glm::cross(from, to);
  // Opposite directions: turn about any axis square to them.
  if (glm::length(axis) <= 1e-6f) axis = glm::cross(from, std::abs(from.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
  return (glm::angleAxis(angle * t, glm::normalize(axis)) * from) * length;
}

}  // namespace Training
