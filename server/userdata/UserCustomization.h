#pragma once
// What the character wears. Stand-in until the cosmetic inventories are built: it keeps the
// worn skin and records what it was asked.
#include <cstdint>

#include "core/Singleton.h"
#include "server/library/SkinType.h"

class UserCustomization : public Singleton<UserCustomization> {
 public:
  struct SkinState {
    int16_t SkinId = UserSkinsDefaultId;
    SkinType Type = SkinType::Simple;
  };

  const SkinState& State() const { return state_; }
  void SetSkinState(SkinType type, int16_t id);

 private:
  static constexpr int16_t UserSkinsDefaultId = 1;
  SkinState state_;
};
