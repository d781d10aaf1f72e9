#pragma once
// The web-portal adapter; the portal login keeps the account guid of each login here.
#include <string>

#include "core/CoreReset.h"

class PokiAdapter {
 public:
  static inline std::string PokiGuid;

  static void ResetForTests() { PokiGuid.clear(); }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
