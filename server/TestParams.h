#pragma once
// Test settings of the development editor: an identity forced for authorization. Empty texts force
// nothing; only editor runs read them.
#include <string>

class TestParams {
 public:
  TestParams() = delete;

  static inline std::string ForceOutherID;
  static inline std::string ForceDeviceID;

  static void ResetForTests() {
    ForceOutherID.clear();
    ForceDeviceID.clear();
  }
};
