#pragma once
// The kinds of deadline DateManager keeps. The numbers are fixed.
#include <cstdint>

enum class TimeCounterType : int32_t {
  VipEnd = 0,
  VipEndReminder = 1,
  ModificationSlot1 = 2,
  ModificationSlot2 = 3,
  BattleChestReset = 7,
  SimpleAction = 9,  // a plain delayed action; these never replace each other
  QuelBaff = 10,     // end of the booster
  OfferSale = 11,
};
