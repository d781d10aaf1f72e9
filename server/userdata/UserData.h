#pragma once
// The player's profile as the client holds it. Stand-in until the profile is built: only
// the members the core reads so far.
#include "server/library/Gender.h"

namespace DataTransfer {

class UserData {
 public:
  UserData() = delete;

  // Zero until the player chose one.
  static inline Vantor::Profiles::Gender Gender{};

  static void ResetForTests() { Gender = {}; }
};

}  // namespace DataTransfer
