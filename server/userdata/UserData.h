#pragma once
// The player's profile as the client holds it: balances of the four profile currencies,
// level, rating, name, training and start state, gender, the authorization's flags and the
// dates. Read everywhere; changed in memory by the parts that own each value, which also
// send the change (UserData itself sends nothing). LoadData fills the loaded members from the
// server once per user-data load; a failed load keeps what was there (the defaults at first)
// and leaves the profile part unloaded, so that its whole writes are held (LoadedParts).
// Main thread only; reset by CoreReset.
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "platform/task/Task.h"
#include "server/library/Gender.h"
#include "server/library/account/UserProfile.h"
#include "server/userdata/StartMode.h"

namespace DataTransfer {

class UserData {
 public:
  UserData() = delete;

  // Loaded from the server profile.
  static inline int32_t Coins = 0;
  static inline int32_t Energy = 0;  // the gem balance
  static inline int32_t Keys = 0;
  static inline int32_t Score = 0;  // experience
  static inline uint8_t Level = 0;
  static inline int32_t Rate = 0;  // matchmaking rating
  static inline std::string Name;
  static inline uint8_t NameChanged = 0;  // number of renames
  static inline uint8_t TrainingState = 0;
  static inline Vantor::Profiles::Gender Gender{};  // zero until the player chose one
  static inline DateTime LastNewGame;  // the day from which the days of play count

  // Not loaded: set by the start-up, the authorization and the services that own them.
  static inline StartMode CurrentStartMode = StartMode::NotInit;
  static inline bool IsMigratedNow = false;
  static inline bool IsNewUser = false;
  static inline int32_t AnalyticsTutorial = 0;
  static inline std::string AchievementsProgress;  // "key_True;" per achievement
  static inline DateTime LastGame;                 // nothing sets it

  // Asks the server for the profile and copies the loaded members from a reply that carries
  // one; ends when the request has completed.
  static platform::Task LoadData();
  // The copy step of LoadData.
  static void Apply(const Vantor::Common::User::UserProfile& profile);

  static void ResetForTests();
};

}  // namespace DataTransfer
