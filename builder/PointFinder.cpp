/*
 * Looks the capture point up by name on each call and keeps no pointer between calls, so the
 * answer follows the objects that exist at that moment.
 */
#include "builder/PointFinder.h"

#include "platform/maps/MapProperties.h"
#include "platform/object/GameObject.h"

platform::Transform* PointFinder::capturePoint() {
  platform::GameObject* point = platform::GameObject::Find(CapturePointName);
  return point ? &point->GetTransform() : nullptr;
}

float PointFinder::maxCircleRadius() {
  platform::GameObject* point = platform::GameObject::Find(CapturePointName);
  const auto* props = point ? point->GetComponent<platform::MapProperties>() : nullptr;
  const std::optional<float> radius = props ? props->GetFloat("maxCircleRadius") : std::nullopt;
  // A missing point, missing properties, a missing value and a value of zero or less all end at
  // the default.
  return radius && *radius > 0.0f ? *radius : DefaultCircleRadius;
}
