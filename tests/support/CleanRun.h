#pragma once
// Every game test starts from a clean run: before each test (and again after it, so nothing
// leaks into the next suite's set-up) the platform services and every static hub of the game
// are reset, by a listener that including this header registers once per test executable.
// A fixture resets by hand only in the middle of a test (a restart) or to order a reset
// before a peer stops.
#include <gtest/gtest.h>

#include "core/CoreReset.h"
#include "platform/runtime/PlatformRuntime.h"

namespace testsupport {

inline void ResetEverything() {
  platform::PlatformRuntime::Reset();
  CoreReset::ResetAll();
}

class CleanRunListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { ResetEverything(); }
  void OnTestEnd(const ::testing::TestInfo&) override { ResetEverything(); }
};

// gtest owns the listener once appended.
inline const bool cleanRunRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanRunListener);
  return true;
}();

}  // namespace testsupport
