#pragma once
// What every step of the claim road keeps track of: its state, the frames spent in it, and the
// failure that ended it. A state that lasts longer than a minute of frames fails the step as
// stuck, so a panel that never comes cannot hold the road for ever.
#include <string>

#include "platform/log/Log.h"

template <typename State>
class ClaimStepState {
 public:
  // Frames a state may take: an ad, a purchase, an opening and a reveal fit well inside.
  static constexpr int kFrameCap = 60 * 60;

  ClaimStepState(const char* step, State first, State failed) : step_(step), state_(first), failed_(failed) {}

  State Get() const { return state_; }
  bool Failed() const { return state_ == failed_; }
  const std::string& Failure() const { return failure_; }
  int Frames() const { return frames_; }

  void Set(State state) {
    state_ = state;
    frames_ = 0;
  }

  void Fail(const std::string& why) {
    failure_ = why;
    platform::Log::Error("player: claim: {}: {}", step_, why);
    Set(failed_);
  }

  // Counts this frame in the state; false (and the step failed as stuck) past the cap.
  bool CountFrame() {
    if (++frames_ <= kFrameCap) return true;
    Fail("stuck");
    return false;
  }

 private:
  const char* step_;
  State state_;
  State failed_;
  int frames_ = 0;
  std::string failure_;
};
