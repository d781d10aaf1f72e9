#pragma once
// Named axes and buttons: the input settings ("Horizontal", "Fire1", "Mouse X", ...) and
// the values devices set for axes by name. Several definitions may share a name; the
// axis then reads the one of largest magnitude, a button any of them.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/KeyStates.h"

namespace platform {

enum class AxisType { KeyOrMouseButton, MouseMovement, Device };
enum class MouseAxis { X, Y, ScrollWheel };

struct InputAxis {
  std::string name;
  AxisType type = AxisType::KeyOrMouseButton;
  KeyCode negativeButton = KeyCode::None;
  KeyCode positiveButton = KeyCode::None;
  KeyCode altNegativeButton = KeyCode::None;
  KeyCode altPositiveButton = KeyCode::None;
  float gravity = 3.0f;      // units per second back to 0 when no key is held
  float dead = 0.001f;       // device values below this read 0
  float sensitivity = 3.0f;  // units per second towards the target; scale of mouse axes
  bool snap = true;          // a reversed direction starts from 0
  MouseAxis mouseAxis = MouseAxis::X;
};

// The default settings: Horizontal, Vertical, Fire1-3, Jump, Mouse X/Y/ScrollWheel, Submit, Cancel.
std::vector<InputAxis> DefaultInputAxes();

class AxisTable {
 public:
  AxisTable() { Reset(); }

  void Reset();
  void Define(InputAxis axis);
  void SetDeviceValue(const std::string& name, float value);

  // Moves the smoothed key axes towards their targets; mouse axes read this frame's motion.
  void Step(float deltaTime, const KeyStates& keys, glm::vec2 mouseDelta, glm::vec2 scrollDelta);

  // Unknown names are logged once and read 0 / false.
  float Value(std::string_view name, bool raw);
  bool Button(std::string_view name, const KeyStates& keys, bool (KeyStates::*test)(KeyCode) const);

 private:
  struct Entry {
    InputAxis axis;
    float value = 0.0f;
    float rawValue = 0.0f;
  };

  float KeyTarget(const InputAxis& axis, const KeyStates& keys) const;
  bool Known(std::string_view name);

  std::vector<Entry> entries_;
  std::unordered_map<std::string, float> deviceValues_;
  std::unordered_set<std::string> warned_;
  glm::vec2 mouseDelta_{0.0f};
  glm::vec2 scrollDelta_{0.0f};
};

}  // namespace platform
