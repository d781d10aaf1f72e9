#pragma once
// The wait objects that frame-stepped tasks yield, one shared object per duration, so that
// waiting allocates nothing after the first use of a duration. A wait object holds only its
// duration, so one object serves any number of tasks at once:
//
//   co_await QuelYielders::WaitForSeconds(0.5f);
//
// Durations are told apart by exact float equality: 0.1f and a sum that is not bit-identical
// to it get two objects. Game-time waits stop while the game clock is paused; real-time
// waits go on. Main thread only; the tables only grow.
#include "platform/task/Waits.h"

class QuelYielders {
 public:
  QuelYielders() = delete;

  static const platform::WaitForSeconds& WaitForSeconds(float seconds);
  static const platform::WaitForSecondsRealtime& WaitForSecondsRealTime(float seconds);
  static const platform::WaitForEndOfFrame& EndOfFrame();
  static const platform::WaitForFixedUpdate& FixedStep();

  static void ResetForTests();
};
