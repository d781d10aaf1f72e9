/*
 * Turns the target from per-frame input while a press is on. A press message reaches OnPress,
 * which records the starting point, decides between touch and mouse and sets rotate; Update then
 * polls the chosen device until that device reports the release, which clears rotate. The
 * message's own release is ignored, so polling alone ends the turn.
 */
#include "ui/OnPressRotator.h"

#include <algorithm>
#include <any>

#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

// Registered at construction: a clone does not carry the original's handlers.
OnPressRotator::OnPressRotator() { RegisterHandlers(); }

// Only the target and the speed are copied. The press state starts from its defaults, so a clone
// made during a press is not turning.
OnPressRotator::OnPressRotator(const OnPressRotator& other)
    : Component(other), target(other.target), rotSpeed(other.rotSpeed) {
  RegisterHandlers();
}

void OnPressRotator::RegisterHandlers() {
  RegisterMessage("OnPress", [this](const std::any& argument) {
    // The pointer form of any_cast gives null instead of throwing when the argument is empty or
    // not a bool; such a message counts as a press.
    const bool* pressed = std::any_cast<bool>(&argument);
    OnPress(pressed ? *pressed : true);
  });
}

void OnPressRotator::OnPress(bool pressed) {
  if (!pressed) return;  // the finger's end or the button's release stops it
  // Decided once per press, so that the release is looked for on the same device that began it.
  byTouch = platform::Input::TouchCount() > 0;
  if (byTouch) {
    const platform::Touch touch = platform::Input::GetTouch(0);
    startPos = touch.position;
    // With -1, UpdateTouch adopts the next finger that begins. A touch already past Began is
    // therefore not followed.
    swipeId = -1;
    if (touch.phase == platform::TouchPhase::Began) swipeId = touch.fingerId;
  } else {
    startPos = glm::vec2(platform::Input::MousePosition());
  }
  lastX = startPos.x;
  lastY = startPos.y;
  rotate = true;
}

void OnPressRotator::Update() {
  if (!rotate) return;
  if (byTouch)
    UpdateTouch();
  else
    UpdateMouse();
}

void OnPressRotator::UpdateTouch() {
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    if (swipeId == -1 && touch.phase == platform::TouchPhase::Began) swipeId = touch.fingerId;
    if (touch.fingerId != swipeId) continue;
    if (touch.phase == platform::TouchPhase::Moved) {
      deltaX = touch.deltaPosition.x;
      deltaY = touch.deltaPosition.y;
      // The finger's movement scales the turn: at 0.02 s and speed 250 the step is about 1.67, so
      // a 12-unit move to the right turns by about -20 around Y.
      const float step = platform::Time::DeltaTime() * rotSpeed / 3.0f;
      if (target) target->Rotate(glm::vec3(deltaY * step, -deltaX * step, 0.0f), platform::Space::World);
    } else if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
      rotate = false;
      swipeId = -1;
    }
  }
}

void OnPressRotator::UpdateMouse() {
  if (!platform::Input::GetMouseButton(0)) {
    rotate = false;
    return;
  }
  const glm::vec2 mouse(platform::Input::MousePosition());
  // The offset sets only direction and a capped rate: one unit or more gives the full step, 5 per
  // frame at 0.02 s and speed 250. The signs in Rotate make a drag turn the same way as a swipe.
  rotX = std::clamp(startPos.x - mouse.x, -1.0f, 1.0f);
  rotY = std::clamp(startPos.y - mouse.y, -1.0f, 1.0f);
  const float step = platform::Time::DeltaTime() * rotSpeed;
  if (target) target->Rotate(glm::vec3(-rotY * step, rotX * step, 0.0f), platform::Space::World);
  // An axis the mouse rests on starts over from where it rests.
  if (mouse.x == lastX) startPos.x = mouse.x;
  // Resting is seen one frame late. Pressed at 100 and moved to 140, the axis turns with -1, turns
  // once more on the first resting frame, then restarts from 140 and stops.
  if (mouse.y == lastY) startPos.y = mouse.y;
  lastX = mouse.x;
  lastY = mouse.y;
}
