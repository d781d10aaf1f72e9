#pragma once
// The games-service sign-in state.

class GPGManager {
 public:
  static inline bool userSigned = false;  // the service then gives the player's display name
};
