/*
 * Turns the set's active perks into numbered entries with their strengths and hands them to
 * ArmorPerk as one list, unless a handler is in place, which then gets the set instead.
 */
#include "combat/ArmorPerkArming.h"

#include <vector>

#include "combat/ArmorPerk.h"
#include "combat/ArmorSet.h"

void ArmorPerkArming::Rearm(const ArmorSet& set) {
  if (handler_) {
    handler_(set);
    return;
  }
  std::vector<ArmorPerk::Worn> worn;
  for (const ArmorSetPerk& active : set.GetActivePerkSets()) {
    const int perk = static_cast<int>(active.perk);
    worn.push_back({perk, ArmorPerk::ValueFor(perk, active.full), active.full});
  }
  ArmorPerk::SetWornPerks(worn);
}
