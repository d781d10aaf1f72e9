#pragma once
// The one way events enter the input: a device bridge, a ScriptedInput or a test writes
// through an InputFeed; nothing is visible to the game until the next Input::BeginFrame.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace platform {

class InputFeed {
 public:
  explicit InputFeed(std::vector<InputEvent>& queue) : queue_(&queue) {}

  InputFeed& PressKey(KeyCode key);
  InputFeed& ReleaseKey(KeyCode key);
  // Buttons 0..6 (left, right, middle, ...); another number is logged and ignored.
  InputFeed& PressMouseButton(int button);
  InputFeed& ReleaseMouseButton(int button);
  InputFeed& MoveMouse(glm::vec2 position);
  InputFeed& ScrollMouse(glm::vec2 delta);  // y: notches, positive away from the user
  InputFeed& BeginTouch(int fingerId, glm::vec2 position);
  InputFeed& MoveTouch(int fingerId, glm::vec2 position);
  InputFeed& EndTouch(int fingerId);
  InputFeed& CancelTouch(int fingerId);
  InputFeed& TypeText(std::string_view text);  // UTF-8; "\b" is a backspace, "\n" a return
  // A device axis (a controller stick, an on-screen stick): keeps its value until set again.
  InputFeed& SetAxis(std::string_view name, float value);

  InputFeed& Push(InputEvent event);

 private:
  std::vector<InputEvent>* queue_;
};

}  // namespace platform
