#pragma once
// One raw happening fed to the input: applied to the frame state by Input::BeginFrame.
#include <string>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace platform {

enum class InputEventKind { KeyDown, KeyUp, MouseMove, MouseScroll, TouchBegin, TouchMove, TouchEnd, TouchCancel, Text, Axis };

struct InputEvent {
  InputEventKind kind = InputEventKind::KeyDown;
  KeyCode key = KeyCode::None;  // KeyDown, KeyUp (mouse buttons are keys Mouse0..Mouse6)
  int fingerId = 0;             // Touch*
  glm::vec2 vector{0.0f};       // MouseMove, TouchBegin, TouchMove: position; MouseScroll: delta
  float value = 0.0f;           // Axis
  std::string text;             // Text: typed text; Axis: axis name
};

}  // namespace platform
