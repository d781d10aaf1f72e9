#pragma once
// The games-service sign-in state.
#include <string>

class GPGManager {
 public:
  static inline bool userSigned = false;  // the service then gives the player's display name
  static inline std::string userId;       // the signed-in player's id in the games service

  static void ResetForTests() {
    userSigned = false;
    userId.clear();
  }
};
