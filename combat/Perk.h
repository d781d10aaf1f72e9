#pragma once
// Perks of guns and armor sets.
#include <cstdint>

class Perk {
 public:
  // Gun perks take 1 to 20, armor perks 100 to 112; the named values come with the perks.
  enum class Type : int16_t { None = 0 };
};
