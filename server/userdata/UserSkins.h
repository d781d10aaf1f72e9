#pragma once
// The player's owned simple skins. Stand-in until the cosmetic inventories are built: it
// records what it was asked.
#include <cstdint>

#include "core/Singleton.h"

class UserSkins : public Singleton<UserSkins> {
 public:
  static constexpr int16_t DEFAULT_SKIN_ID = 1;

  void AddSkin(int16_t id);
};
