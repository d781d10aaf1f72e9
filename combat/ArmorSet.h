#pragma once
// The four armor set names a player wears, one per slot; an empty name is an empty slot.
#include <string>
#include <utility>

#include "combat/ArmorSlotType.h"

class ArmorSet {
 public:
  ArmorSet() = default;
  ArmorSet(std::string head, std::string body, std::string arms, std::string legs)
      : setHead(std::move(head)), setBody(std::move(body)), setArms(std::move(arms)), setLegs(std::move(legs)) {}

  // The set name worn in that slot, "" when the slot is empty or not a body slot.
  const std::string& GetItemInSlot(ArmorSlotType slot) const {
    static const std::string none;
    switch (slot) {
      case ArmorSlotType::Head: return setHead;
      case ArmorSlotType::Body: return setBody;
      case ArmorSlotType::Arms: return setArms;
      case ArmorSlotType::Legs: return setLegs;
      default: return none;
    }
  }

  std::string setHead;
  std::string setBody;
  std::string setArms;
  std::string setLegs;
};
