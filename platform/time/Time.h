#pragma once
// The frame clock of the game. Owns delta time, game time, real time, the time scale and
// the fixed step. The frame loop (Engine) advances it once per frame and once per fixed
// step from a Clock (steady in the client, ManualClock in tests); everyone else only reads.
// Promises: game time advances by at most MaximumDeltaTime() per frame and stands still at
// time scale 0; real time always follows the clock. Main thread only; Reset() for tests.
#include <cstdint>
#include <memory>

#include "platform/time/Clock.h"
#include "platform/time/ManualClock.h"
#include "platform/time/SteadyClock.h"

namespace platform {

class Time {
 public:
  // Scaled, capped seconds of this frame; inside a fixed step it reads FixedDeltaTime().
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Game time since start (scaled); inside a fixed step it reads FixedTime().
  static float GameTime();
  static double GameTimeAsDouble();
  static float UnscaledTime();  // real time at the start of this frame
  static double UnscaledTimeAsDouble();
  static float RealtimeSinceStartup();  // read live from the clock
  static double RealtimeSinceStartupAsDouble();

  static float TimeScale();
  // Clamped to 0..100 with a warning; 0 freezes game time and fixed steps.
  static void SetTimeScale(float scale);

  static float FixedDeltaTime();  // 0.02 by default
  // Ignored with a warning unless positive.
  static void SetFixedDeltaTime(float seconds);
  static float FixedTime();  // game time at the start of the latest fixed step
  static bool InFixedTimeStep();

  // The most game time a single frame may add (0.3333 by default); caps fixed-step catch-up.
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  static int64_t FrameCount();  // frames begun since start; 0 before the first frame

  // The clock the frame loop reads; real time restarts from the new clock's reading.
  static void SetClock(std::shared_ptr<Clock> clock);
  static Clock& GetClock();

  // Frame loop only: reads the clock and starts a frame.
  static void BeginFrame();
  // Frame loop only: true (and enters the step) while the accumulator holds a fixed step.
  static bool BeginFixedStep();
  static void EndFixedSteps();

  // Back to the start: a steady clock, scale 1, step 0.02, nothing elapsed.
  static void Reset();
};

}  // namespace platform
