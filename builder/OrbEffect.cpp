/*
 * Adds a sine offset to the height noted on enabling, with a task growing the swing while Update
 * turns the angle.
 */
#include "builder/OrbEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

void OrbEffect::OnEnable() {
  startY = GetTransform().Position().y;
  StartTask(GrowShift());
}

platform::Task OrbEffect::GrowShift() {
  while (shift < maxShift) {
    shift = std::min(maxShift, shift + 0.5f * platform::Time::DeltaTime());
    co_await nullptr;
  }
}

void OrbEffect::Update() {
  angle += speed * platform::Time::DeltaTime();
  // Wrapping keeps the angle small and precise; one subtraction suffices while a step stays below
  // 360 degrees.
  if (angle > 360.0f) angle -= 360.0f;
  glm::vec3 position = GetTransform().Position();
  position.y = startY + shift * std::sin(angle * toDegrees);
  GetTransform().SetPosition(position);
}
