#pragma once
// Something that feeds the input once per frame: a device bridge or a ScriptedInput.
#include "platform/input/InputFeed.h"

namespace platform {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Called by Input::BeginFrame before this frame's events are applied.
  virtual void Pump(InputFeed& feed) = 0;
  // A finished source is dropped after its last Pump.
  virtual bool Finished() const { return false; }
};

}  // namespace platform
