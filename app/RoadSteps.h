#pragma once
// What the offline roads share of a person's hands on the keys and the mouse: the bearing of
// a direction, the signed turn between two bearings, the held forward key, and a widget's path
// as the UI finds it.
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"

namespace RoadSteps {

// Mouse pixels a degree of turn, and at most this many a frame.
inline constexpr float kPixelsPerDegree = 0.5f;
inline constexpr float kMaxPixelsPerFrame = 40.0f;
// Walking starts once the view is this close to the way, degrees.
inline constexpr float kFacingDegrees = 30.0f;

inline float Bearing(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

inline float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

// The forward key ("Up") as a road's player holds it: pressed and released only on a change,
// and released when the holder goes.
class ForwardKey {
 public:
  ForwardKey() = default;
  ForwardKey(const ForwardKey&) = delete;
  ForwardKey& operator=(const ForwardKey&) = delete;
  ~ForwardKey() { Hold(false); }
  void Hold(bool forward);

 private:
  bool holding_ = false;
};

// The object's path from its root, as the UI finds it.
inline std::string PathOf(const platform::Transform& node) {
  std::string path = node.GetGameObject().Name();
  for (const platform::Transform* up = node.Parent(); up; up = up->Parent()) path = up->GetGameObject().Name() + "/" + path;
  return path;
}

}  // namespace RoadSteps
