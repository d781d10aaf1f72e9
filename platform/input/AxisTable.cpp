/*
 * Turns held keys, mouse motion and device values into readings by axis name. Step stores a
 * smoothed and a raw value in each key and mouse entry, and Value and Button later search the
 * entries by name. Device values sit in their own map, so they take effect without a Step and need
 * no definition.
 */
#include "platform/input/AxisTable.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace platform {
namespace {

InputAxis KeyAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
  InputAxis axis;
  axis.name = std::move(name);
  axis.negativeButton = negative;
  axis.positiveButton = positive;
  axis.altNegativeButton = altNegative;
  axis.altPositiveButton = altPositive;
  return axis;
}

// Replaces the slow ramp with 1000 units per second: a 0.016 s step allows a change of 16, so the
// smoothed value reaches its target within that step.
InputAxis ButtonAxis(std::string name, KeyCode positive, KeyCode altPositive) {
  InputAxis axis = KeyAxis(std::move(name), KeyCode::None, positive, KeyCode::None, altPositive);
  axis.gravity = 1000.0f;
  axis.sensitivity = 1000.0f;
  axis.snap = false;
  return axis;
}

InputAxis MouseMotionAxis(std::string name, MouseAxis which) {
  InputAxis axis;
  axis.name = std::move(name);
  axis.type = AxisType::MouseMovement;
  axis.mouseAxis = which;
  axis.gravity = 0.0f;
  axis.dead = 0.0f;
  axis.sensitivity = 0.1f;
  axis.snap = false;
  return axis;
}

// Returns the target itself once it is within maxDelta, so the value cannot overshoot and swing
// around it: 0.9 towards 1 by 0.25 gives 1, not 1.15.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

std::vector<InputAxis> DefaultInputAxes() {
  return {
      KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
      KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
      ButtonAxis("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
      ButtonAxis("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
      ButtonAxis("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
      ButtonAxis("Jump", KeyCode::Space, KeyCode::None),
      MouseMotionAxis("Mouse X", MouseAxis::X),
      MouseMotionAxis("Mouse Y", MouseAxis::Y),
      MouseMotionAxis("Mouse ScrollWheel", MouseAxis::ScrollWheel),
      ButtonAxis("Submit", KeyCode::Return, KeyCode::JoystickButton0),
      ButtonAxis("Cancel", KeyCode::Escape, KeyCode::JoystickButton1),
  };
}

void AxisTable::Reset() {
  entries_.clear();
  deviceValues_.clear();
  // Forgetting the warned names lets an unknown axis be logged again after a reset.
  warned_.clear();
  mouseDelta_ = scrollDelta_ = glm::vec2(0.0f);
  for (auto& axis : DefaultInputAxes()) Define(std::move(axis));
}

void AxisTable::Define(InputAxis axis) { entries_.push_back(Entry{std::move(axis)}); }

void AxisTable::SetDeviceValue(const std::string& name, float value) {
  // Must come before the clamp, which would let NaN through and turn infinity into a full
  // deflection of 1 or -1.
  if (!std::isfinite(value)) {
    Log::Warning("Input: axis \"{}\" set to a non-finite value; reads 0", name);
    value = 0.0f;
  }
  deviceValues_[name] = std::clamp(value, -1.0f, 1.0f);
}

// Opposite directions held together cancel to 0, which Step treats like no key held, so the value
// falls back by gravity.
float AxisTable::KeyTarget(const InputAxis& axis, const KeyStates& keys) const {
  const bool positive = keys.Held(axis.positiveButton) || keys.Held(axis.altPositiveButton);
  const bool negative = keys.Held(axis.negativeButton) || keys.Held(axis.altNegativeButton);
  return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

void AxisTable::Step(float deltaTime, const KeyStates& keys, glm::vec2 mouseDelta, glm::vec2 scrollDelta) {
  mouseDelta_ = mouseDelta;
  scrollDelta_ = scrollDelta;
  for (auto& entry : entries_) {
    const InputAxis& axis = entry.axis;
    if (axis.type == AxisType::MouseMovement) {
      const float motion = axis.mouseAxis == MouseAxis::X   ? mouseDelta.x
                           : axis.mouseAxis == MouseAxis::Y ? mouseDelta.y
                                                            : scrollDelta.y;
      // Motion is already a per-frame amount, so deltaTime plays no part: a move of 5 at
      // sensitivity 0.1 reads 0.5, and a frame without motion reads 0.
      entry.rawValue = entry.value = motion * axis.sensitivity;
    } else if (axis.type == AxisType::KeyOrMouseButton) {
      const float target = KeyTarget(axis, keys);
      entry.rawValue = target;
      if (target == 0.0f) {
        entry.value = MoveTowards(entry.value, 0.0f, axis.gravity * deltaTime);
      } else {
        // The product is negative only when value and target point opposite ways. At sensitivity 3
        // and a 0.1 s step, 0.6 with target -1 drops to 0 and ends at -0.3; without snap it would
        // still be 0.3.
        if (axis.snap && entry.value * target < 0.0f) entry.value = 0.0f;
        entry.value = MoveTowards(entry.value, target, axis.sensitivity * deltaTime);
      }
    }
  }
}

bool AxisTable::Known(std::string_view name) {
  for (const auto& entry : entries_)
    if (entry.axis.name == name) return true;
  if (deviceValues_.count(std::string(name))) return true;
  // insert reports true only for a name not yet in the set, so a lookup repeated every frame logs
  // once.
  if (warned_.insert(std::string(name)).second) Log::Warning("Input: axis \"{}\" is not set up", name);
  return false;
}

float AxisTable::Value(std::string_view name, bool raw) {
  if (!Known(name)) return 0.0f;
  float result = 0.0f;
  // The strict comparison keeps the earlier value on a tie: entries reading 1 and then -1 give 1.
  // The device value is offered last, so it must be larger to win.
  auto take = [&result](float value) {
    if (std::fabs(value) > std::fabs(result)) result = value;
  };
  float dead = 0.0f;
  for (const auto& entry : entries_) {
    if (entry.axis.name != name) continue;
    // Step never writes Device entries; they only contribute a dead zone, and the widest one under
    // this name applies. With none, the threshold is 0 and every device value passes.
    if (entry.axis.type == AxisType::Device) dead = std::max(dead, entry.axis.dead);
    else take(raw ? entry.rawValue : entry.value);
  }
  if (auto it = deviceValues_.find(std::string(name)); it != deviceValues_.end() && std::fabs(it->second) >= dead) take(it->second);
  return result;
}

// The member pointer selects which key state is asked, so held, down and up share one lookup.
bool AxisTable::Button(std::string_view name, const KeyStates& keys, bool (KeyStates::*test)(KeyCode) const) {
  if (!Known(name)) return false;
  for (const auto& entry : entries_) {
    // Only positive keys act as a button. A name defined solely as a mouse or device axis reads
    // false without a warning.
    if (entry.axis.name != name || entry.axis.type != AxisType::KeyOrMouseButton) continue;
    if ((keys.*test)(entry.axis.positiveButton) || (keys.*test)(entry.axis.altPositiveButton)) return true;
  }
  return false;
}

}  // namespace platform
