#pragma once
// Test settings of the development editor: an identity forced for authorization. Empty texts force
// nothing; only editor runs read them.
#include <string>

class TestParams {
 public:
  TestParams() = delete;

  static inline std::string ForceOutherID;
  static inline std::string ForceDeviceID;
  // A team battle starts with 2 players; read only with the debug flag.
  static inline bool NoWarmup = false;

  static void ResetForTests() {
    ForceOutherID.clear();
    ForceDeviceID.clear();
    NoWarmup = false;
  }
};
