/*
 * Packs each call into an InputEvent and appends it to the queue the feed points at, so events
 * keep their call order. No input state is changed here; that happens when the queue is applied.
 * Each call returns the feed itself, so a press and a release can be chained.
 */
#include "platform/input/InputFeed.h"

#include <string>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr int kMouseButtonCount = 7;

InputEvent KeyEvent(InputEventKind kind, KeyCode key) {
  InputEvent event;
  event.kind = kind;
  event.key = key;
  return event;
}

InputEvent VectorEvent(InputEventKind kind, glm::vec2 vector, int fingerId = 0) {
  InputEvent event;
  event.kind = kind;
  event.vector = vector;
  event.fingerId = fingerId;
  return event;
}

}  // namespace

// The queue is borrowed, so it must outlive the feed; copies of a feed write to the same queue.
InputFeed& InputFeed::Push(InputEvent event) {
  queue_->push_back(std::move(event));
  return *this;
}

InputFeed& InputFeed::PressKey(KeyCode key) { return Push(KeyEvent(InputEventKind::KeyDown, key)); }
InputFeed& InputFeed::ReleaseKey(KeyCode key) { return Push(KeyEvent(InputEventKind::KeyUp, key)); }

InputFeed& InputFeed::PressMouseButton(int button) {
  // Checked before the cast, since 7 would give a code beyond Mouse6. Valid buttons become
  // ordinary key events: button 1 is queued as Mouse1.
  if (button < 0 || button >= kMouseButtonCount) {
    Log::Warning("Input: mouse button {} does not exist", button);
    return *this;
  }
  return PressKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}

InputFeed& InputFeed::ReleaseMouseButton(int button) {
  if (button < 0 || button >= kMouseButtonCount) {
    Log::Warning("Input: mouse button {} does not exist", button);
    return *this;
  }
  return ReleaseKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}

InputFeed& InputFeed::MoveMouse(glm::vec2 position) { return Push(VectorEvent(InputEventKind::MouseMove, position)); }
InputFeed& InputFeed::ScrollMouse(glm::vec2 delta) { return Push(VectorEvent(InputEventKind::MouseScroll, delta)); }

InputFeed& InputFeed::BeginTouch(int fingerId, glm::vec2 position) {
  return Push(VectorEvent(InputEventKind::TouchBegin, position, fingerId));
}
InputFeed& InputFeed::MoveTouch(int fingerId, glm::vec2 position) {
  return Push(VectorEvent(InputEventKind::TouchMove, position, fingerId));
}
// Ending and cancelling carry a zero vector, which is not a position; the finger id alone tells
// which touch is meant.
InputFeed& InputFeed::EndTouch(int fingerId) { return Push(VectorEvent(InputEventKind::TouchEnd, {}, fingerId)); }
InputFeed& InputFeed::CancelTouch(int fingerId) { return Push(VectorEvent(InputEventKind::TouchCancel, {}, fingerId)); }

InputFeed& InputFeed::TypeText(std::string_view text) {
  InputEvent event;
  event.kind = InputEventKind::Text;
  // Copied because the event may outlive the buffer behind the view.
  event.text = std::string(text);
  return Push(std::move(event));
}

InputFeed& InputFeed::SetAxis(std::string_view name, float value) {
  InputEvent event;
  event.kind = InputEventKind::Axis;
  // Axis events carry the name in the text field. The value is queued as given and limited when
  // applied: 1.5 is stored as 1.
  event.text = std::string(name);
  event.value = value;
  return Push(std::move(event));
}

}  // namespace platform
