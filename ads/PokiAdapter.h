#pragma once
// The web-portal adapter; the portal login keeps the account guid of each login here.
#include <string>

class PokiAdapter {
 public:
  static inline std::string PokiGuid;

  static void ResetForTests() { PokiGuid.clear(); }
};
