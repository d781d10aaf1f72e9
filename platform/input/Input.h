#pragma once
// The input of the game: keys, mouse, touches, named axes and buttons, typed text.
// Owns the per-frame input state. Devices, ScriptedInput and tests feed events through
// Input::Feed() or an InputSource; the frame loop calls Input::BeginFrame once at the start
// of every frame, which turns what was fed into this frame's state; game code only reads.
// Promises: a key's down/up reads true during exactly one frame; a press and a release fed
// in the same frame are spread over two frames, so no change is lost. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/AxisTable.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Touch.h"

namespace platform {

class Input {
 public:
  // Frame step: pumps the sources, applies the fed events, moves the smoothed axes by
  // the frame's unscaled time (a negative time counts as 0).
  static void BeginFrame(float unscaledDeltaTime);

  static InputFeed Feed();
  static void AddSource(std::shared_ptr<InputSource> source);
  static void RemoveSource(const InputSource* source);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Buttons 0..6; any other number reads false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 MousePosition();   // pixels from the bottom left, z = 0
  static glm::vec2 MouseScrollDelta();

  static int TouchCount();
  // Index in 0..TouchCount()-1; outside that range gives a default Touch and a warning.
  static Touch GetTouch(int index);

  // Smoothed (keys ramp with sensitivity and gravity) and raw (-1, 0, 1 for keys) values.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  // Adds an axis or button definition beside the defaults (a name may repeat).
  static void DefineAxis(InputAxis axis);

  static const std::string& InputString();  // text typed in this frame
  static bool AnyKey();                     // any key or mouse button held
  static bool AnyKeyDown();                 // any key or mouse button went down this frame

  // Back to no input, no sources, the default axes.
  static void Reset();
};

}  // namespace platform
