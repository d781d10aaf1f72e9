#pragma once
// The fingers on the screen, in the order they touched down, with one phase each frame.
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

namespace platform {

class TouchTable {
 public:
  // Drops fingers that ended or were canceled last frame; the rest become Stationary.
  void BeginFrame();
  // False when the finger already changed phase in this frame: the caller keeps the event
  // for the next frame so that every phase is seen. Moves within a frame add up.
  bool Apply(const InputEvent& event);

  const std::vector<Touch>& Touches() const { return touches_; }
  void Clear();

 private:
  Touch* Find(int fingerId);
  bool ChangedThisFrame(int fingerId) const;

  std::vector<Touch> touches_;
  std::vector<int> changed_;  // finger ids whose phase was set in this frame
};

}  // namespace platform
