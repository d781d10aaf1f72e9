/*
 * Keeps all input state in one static object and renews its per-frame part in BeginFrame. Sources
 * and feeds append events to the pending queue; BeginFrame applies them in order until one has to
 * wait, then steps the axes from the resulting keys and motion. The getters read that state, so
 * their answers reflect the last BeginFrame rather than events still queued.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <vector>

#include "platform/input/KeyStates.h"
#include "platform/input/TouchTable.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr int kMouseButtonCount = 7;

struct InputState {
  KeyStates keys;
  TouchTable touches;
  AxisTable axes;
  glm::vec2 mousePosition{0.0f};
  glm::vec2 mouseDelta{0.0f};
  glm::vec2 scrollDelta{0.0f};
  std::string text;
  // Oldest first: events deferred by the last frame, followed by those fed since.
  std::vector<InputEvent> pending;
  std::vector<std::shared_ptr<InputSource>> sources;
};

InputState& State() {
  static InputState state;
  return state;
}

// False when the event must wait for the next frame.
bool ApplyEvent(InputState& state, const InputEvent& event) {
  switch (event.kind) {
    case InputEventKind::KeyDown:
      return state.keys.Apply(event.key, true);
    case InputEventKind::KeyUp:
      return state.keys.Apply(event.key, false);
    case InputEventKind::MouseMove:
      // Measured before the position is overwritten, so several moves in a frame add up: x going
      // from 10 to 14 to 20 gives 4 + 6 = 10.
      state.mouseDelta += event.vector - state.mousePosition;
      state.mousePosition = event.vector;
      return true;
    case InputEventKind::MouseScroll:
      state.scrollDelta += event.vector;
      return true;
    case InputEventKind::TouchBegin:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchEnd:
    case InputEventKind::TouchCancel:
      return state.touches.Apply(event);
    case InputEventKind::Text:
      state.text += event.text;
      return true;
    case InputEventKind::Axis:
      state.axes.SetDeviceValue(event.text, event.value);
      return true;
  }
  return true;
}

void PumpSources(InputState& state) {
  InputFeed feed(state.pending);
  // A source may add or remove sources while pumped: walk a copy.
  auto sources = state.sources;
  // The copied shared_ptrs also keep a source alive if it removes itself while pumping. A source
  // added during this pass is first pumped next frame; one removed by another source may still get
  // its turn.
  for (auto& source : sources) {
    source->Pump(feed);
    // Checked after Pump, so a finishing source's last events are already queued.
    if (source->Finished()) std::erase(state.sources, source);
  }
}

// Relies on the mouse key codes being consecutive from Mouse0; callers check the range first.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }
bool ValidMouseButton(int button) { return button >= 0 && button < kMouseButtonCount; }

}  // namespace

void Input::BeginFrame(float unscaledDeltaTime) {
  InputState& state = State();
  state.keys.BeginFrame();
  state.touches.BeginFrame();
  // The sums restart each frame, but mousePosition is kept because the next delta is measured from
  // it.
  state.mouseDelta = state.scrollDelta = glm::vec2(0.0f);
  state.text.clear();

  PumpSources(state);
  // The predicate does the applying, and the search stops at the first event that must wait.
  // Everything behind it waits too, whatever its kind, which preserves the order: if the third of
  // five events is deferred, two are erased and three stay for the next frame.
  auto firstDeferred = std::find_if_not(state.pending.begin(), state.pending.end(),
                                        [&state](const InputEvent& event) { return ApplyEvent(state, event); });
  state.pending.erase(state.pending.begin(), firstDeferred);

  // Runs after the events so that keys pressed this frame already move their axes. A negative time
  // would make the step size negative and push values away from their targets.
  state.axes.Step(std::max(unscaledDeltaTime, 0.0f), state.keys, state.mouseDelta, state.scrollDelta);
}

InputFeed Input::Feed() { return InputFeed(State().pending); }

void Input::AddSource(std::shared_ptr<InputSource> source) {
  // Refusing null here lets PumpSources call each source without a check.
  if (source) State().sources.push_back(std::move(source));
}

void Input::RemoveSource(const InputSource* source) {
  std::erase_if(State().sources, [source](const auto& s) { return s.get() == source; });
}

bool Input::GetKey(KeyCode key) { return State().keys.Held(key); }
bool Input::GetKeyDown(KeyCode key) { return State().keys.WentDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().keys.WentUp(key); }

// The range check comes first so that an outside number is never turned into some other key's
// code.
bool Input::GetMouseButton(int button) { return ValidMouseButton(button) && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return ValidMouseButton(button) && GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return ValidMouseButton(button) && GetKeyUp(MouseKey(button)); }

glm::vec3 Input::MousePosition() { return glm::vec3(State().mousePosition, 0.0f); }
glm::vec2 Input::MouseScrollDelta() { return State().scrollDelta; }

int Input::TouchCount() { return static_cast<int>(State().touches.Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches.Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Warning("Input: touch index {} out of range (count {})", index, touches.size());
    return Touch{};
  }
  return touches[index];
}

float Input::GetAxis(std::string_view name) { return State().axes.Value(name, false); }
float Input::GetAxisRaw(std::string_view name) { return State().axes.Value(name, true); }

bool Input::GetButton(std::string_view name) { return State().axes.Button(name, State().keys, &KeyStates::Held); }
bool Input::GetButtonDown(std::string_view name) { return State().axes.Button(name, State().keys, &KeyStates::WentDown); }
bool Input::GetButtonUp(std::string_view name) { return State().axes.Button(name, State().keys, &KeyStates::WentUp); }

void Input::DefineAxis(InputAxis axis) { State().axes.Define(std::move(axis)); }

// Refers to the live buffer, which the next BeginFrame clears and refills; copy it to keep the
// text.
const std::string& Input::InputString() { return State().text; }
bool Input::AnyKey() { return State().keys.AnyHeld(); }
bool Input::AnyKeyDown() { return State().keys.AnyDown(); }

// Assigns into the same static object, so feeds handed out earlier still point at its queue.
// Events waiting there are dropped.
void Input::Reset() { State() = InputState{}; }

}  // namespace platform
