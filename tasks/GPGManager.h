#pragma once
// The Android games service: sign-in and sign-out, the player's id and name, and the list of
// the service's achievements last loaded. Signing in loads that list and reports the
// "connect the games service" task. Static, for the whole run; main thread only.
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/services/GamesService.h"

class GPGManager {
 public:
  static inline Event<GPGManager> onSignInSuccess{EventStart::EmptyHandler};
  static inline Event<GPGManager> onSignInFail{EventStart::EmptyHandler};
  static inline Event<GPGManager> onAchievementsLoadSuccess{EventStart::EmptyHandler};

  // The records of the service's last completed load, in the service's order.
  static inline std::vector<platform::ServiceAchievement> achievements;
  static inline bool userSigned = false;
  static inline bool initialized = false;
  static inline bool achievementsLoaded = false;
  // The signed-in player's id, as the service gave it at the sign-in.
  static inline std::string userId;

  static std::string GetPlayerId() { return userSigned ? userId : std::string(); }
  // Asked of the service whatever the state.
  static std::string GetPlayerName();

  static void SignIn();
  static void SignOut();
  static void LoadAchievements();
  static void AchievementsLoaded(const std::vector<platform::ServiceAchievement>& records);

  static void ResetForTests();
};
