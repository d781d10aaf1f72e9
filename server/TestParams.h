#pragma once
// Test settings of the development editor: an identity forced for authorization, and a gun perk
// number given to every weapon of the own player while the debug flag is on. Empty texts and 0
// force nothing; only editor runs read them.
#include <string>

class TestParams {
 public:
  TestParams() = delete;

  static inline std::string ForceOutherID;
  static inline std::string ForceDeviceID;
  static inline int ForceGunPerk = 0;

  static void ResetForTests() {
    ForceOutherID.clear();
    ForceDeviceID.clear();
    ForceGunPerk = 0;
  }
};
