/*
 * Turns a press on the widget, followed by mouse or touch input, into swipe or tap callbacks. The
 * press message arms canSwipe and records a start point and time; Update watches for the release
 * and hands its position to Evaluate. Evaluate compares it with the start, runs the matching
 * callbacks and disarms the detector.
 */
#include "ui/SwipeDetector.h"

#include <any>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace {
glm::vec2 PointerPosition() {
  if (platform::Input::TouchCount() > 0) return platform::Input::GetTouch(0).position;
  const glm::vec3 mouse = platform::Input::MousePosition();
  return {mouse.x, mouse.y};
}
}  // namespace

// Registered at construction: a clone does not carry the original's handlers.
TS_SwipeDetector::TS_SwipeDetector() { RegisterHandlers(); }

// The gesture fields are not copied, so a clone made in the middle of a swipe starts unarmed. It
// registers its own handler because the lambda captures this.
TS_SwipeDetector::TS_SwipeDetector(const TS_SwipeDetector& other)
    : Component(other),
      OnSwipeRight(other.OnSwipeRight),
      OnSwipeLeft(other.OnSwipeLeft),
      OnSwipeUp(other.OnSwipeUp),
      OnSwipeDown(other.OnSwipeDown),
      OnTap(other.OnTap),
      minSwipeDist(other.minSwipeDist),
      maxSwipeTime(other.maxSwipeTime) {
  RegisterHandlers();
}

void TS_SwipeDetector::RegisterHandlers() {
  RegisterMessage("OnPress", [this](const std::any& argument) {
    // A message with no argument, or one that is not a bool, counts as a press: the pointer cast
    // then gives null.
    const bool* pressed = std::any_cast<bool>(&argument);
    OnPress(!pressed || *pressed);
  });
}

void TS_SwipeDetector::OnPress(bool pressed) {
  if (!pressed) return;
  canSwipe = true;
  Begin(PointerPosition());
}

void TS_SwipeDetector::Begin(glm::vec2 position) {
  isSwipe = true;
  fingerStartTime = platform::Time::GameTime();
  fingerStartPos = position;
}

void TS_SwipeDetector::Update() {
  using platform::Input;
  if (canSwipe && Input::GetMouseButtonDown(0)) {
    const glm::vec3 mouse = Input::MousePosition();
    Begin({mouse.x, mouse.y});
  }
  if (canSwipe && Input::GetMouseButtonUp(0)) {
    const glm::vec3 mouse = Input::MousePosition();
    Evaluate({mouse.x, mouse.y});
  }
  // A mouse release handled above has cleared canSwipe, so the touch loop does not judge the same
  // gesture again.
  if (!canSwipe) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const platform::Touch touch = Input::GetTouch(i);
    switch (touch.phase) {
      case platform::TouchPhase::Began: Begin(touch.position); break;
      case platform::TouchPhase::Canceled: isSwipe = false; break;
      case platform::TouchPhase::Ended: Evaluate(touch.position); break;
      default: break;
    }
  }
}

// A move of (60, -20) is about 63 pixels long and mostly horizontal, so it runs OnSwipeRight. A
// move of 30 pixels lies between the two limits and runs nothing; equal axes count as vertical.
void TS_SwipeDetector::Evaluate(glm::vec2 position) {
  const float elapsed = platform::Time::GameTime() - fingerStartTime;
  if (isSwipe && elapsed < maxSwipeTime) {
    const glm::vec2 d = position - fingerStartPos;
    const float distance = std::hypot(d.x, d.y);
    if (distance > minSwipeDist) {
      if (std::fabs(d.x) > std::fabs(d.y)) {
        platform::RunCallbacks(d.x >= 0 ? OnSwipeRight : OnSwipeLeft);
      } else {
        platform::RunCallbacks(d.y >= 0 ? OnSwipeUp : OnSwipeDown);
      }
    } else if (distance < TapDistance) {
      platform::RunCallbacks(OnTap);
    }
  }
  // Disarms even when the gesture was too slow or matched nothing.
  canSwipe = false;
}
