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
  // A team battle starts with 2 players; read only with the debug flag.
  static inline bool NoWarmup = false;
  // Bots leave the own player alone.
  static inline bool FriendlyBots = false;

  static void ResetForTests() {
    ForceOutherID.clear();
    ForceDeviceID.clear();
    ForceGunPerk = 0;
    NoWarmup = false;
    FriendlyBots = false;
  }
};
