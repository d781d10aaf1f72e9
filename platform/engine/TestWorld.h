#pragma once
// A clean engine on a manual clock for one test: constructing it resets the engine core,
// destroying it resets it again (so nothing leaks into the next test). Step() advances the
// clock by the frame length and runs a frame.
//
//   platform::TestWorld world;                 // 60 frames per second
//   auto* go = platform::GameObject::Create("Player");
//   go->AddComponent<Mover>();
//   world.Step(3);                             // three frames of 1/60 s
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/time/ManualClock.h"

namespace platform {

class TestWorld {
 public:
  explicit TestWorld(double frameSeconds = 1.0 / 60.0);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // `frames` frames of FrameSeconds() each.
  void Step(int frames = 1);
  // `frames` frames of `seconds` each.
  void StepWith(double seconds, int frames = 1);
  // Frames of FrameSeconds() until at least `seconds` of clock time have passed.
  void RunFor(double seconds);

  double FrameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  ManualClock& Clock() { return *clock_; }

 private:
  std::shared_ptr<ManualClock> clock_;
  double frameSeconds_;
};

}  // namespace platform
