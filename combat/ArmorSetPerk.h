#pragma once
// What the perk side reads of a worn set: one entry per armor set whose pieces reach its
// half count, in the set's count order. The perk of the entry is the set record's "Perk"
// (None when the record names none); `full` says that its full count is reached too, so the
// perk takes its "ExtraValue" instead of its "Value".
#include <string>

#include "combat/Perk.h"

struct ArmorSetPerk {
  std::string setName;
  Perk::Type perk = Perk::Type::None;
  int pieces = 0;
  bool full = false;
};
