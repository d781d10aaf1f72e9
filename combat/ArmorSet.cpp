/*
 * Holds one set name per slot and derives the part names, set counts and bonuses from the four.
 * Construction, copying and assignment all run through Setup, so the part names are rebuilt along
 * with the set names. FromCatalog and FromJson check the names against the known pieces first,
 * while the plain constructor takes them as given. The bonus queries start from GetSetNameCounts
 * and compare each count with the thresholds in the set's record.
 */
#include "combat/ArmorSet.h"

#include "combat/ArmorController.h"
#include "core/EnumNames.h"
#include "platform/log/Log.h"
#include "server/userdata/catalog/GameData.h"

namespace {

bool HasPiece(const std::string& setName, ArmorSlotType slot) {
  for (const ArmorSystem::ArmorItem& item : ArmorController::AllArmor()) {
    if (item.slot == slot && item.setName == setName) return true;
  }
  return false;
}

}  // namespace

ArmorSet::ArmorSet(std::string head, std::string body, std::string arms, std::string legs) {
  Setup(std::move(head), std::move(body), std::move(arms), std::move(legs));
}

// Copies the four set names and derives the rest again, so a part name altered by hand in the
// source is not carried over.
ArmorSet::ArmorSet(const ArmorSet& other) { Setup(other.setHead, other.setBody, other.setArms, other.setLegs); }

ArmorSet& ArmorSet::operator=(const ArmorSet& other) {
  if (this != &other) Setup(other.setHead, other.setBody, other.setArms, other.setLegs);
  return *this;
}

ArmorSet ArmorSet::FromCatalog(const std::string& head, const std::string& body, const std::string& arms,
                               const std::string& legs) {
  // Each slot is judged alone: an unknown head empties only the head and leaves the other three
  // names in place.
  auto checked = [](const std::string& name, ArmorSlotType slot) -> std::string {
    if (name == NONE || HasPiece(name, slot)) return name;
    platform::Log::Warning("ArmorSet: no {} piece of set \"{}\"; the slot stays empty", EnumNames<ArmorSlotType>::Name(slot),
                           name);
    return NONE;
  };
  return ArmorSet(checked(head, ArmorSlotType::Head), checked(body, ArmorSlotType::Body),
                  checked(arms, ArmorSlotType::Arms), checked(legs, ArmorSlotType::Legs));
}

// The part names are written too, but FromJson reads just the four set names and builds the parts
// from them.
platform::JsonValue ArmorSet::ToJson() const {
  return platform::JsonValue::Object{{"setHead", setHead}, {"setBody", setBody}, {"setArms", setArms}, {"setLegs", setLegs},
                                     {"head", head},       {"body", body},       {"arm_l", arm_l},     {"arm_r", arm_r},
                                     {"arm_l2", arm_l2},   {"arm_r2", arm_r2},   {"leg_l", leg_l},     {"leg_r", leg_r},
                                     {"leg_l2", leg_l2},   {"leg_r2", leg_r2}};
}

ArmorSet ArmorSet::FromJson(const platform::JsonValue& json) {
  return FromCatalog(json["setHead"].StringOr(NONE), json["setBody"].StringOr(NONE), json["setArms"].StringOr(NONE),
                     json["setLegs"].StringOr(NONE));
}

void ArmorSet::Setup(std::string headSet, std::string bodySet, std::string armsSet, std::string legsSet) {
  setHead = std::move(headSet);
  setBody = std::move(bodySet);
  setArms = std::move(armsSet);
  setLegs = std::move(legsSet);
  ReSetup();
}

// Has to run after any change to the four set names, or the parts drawn would belong to the old
// ones. An empty slot gets part names as well, built from NONE.
void ArmorSet::ReSetup() {
  head = setHead + "_head";
  body = setBody + "_body";
  arm_l = setArms + "_hand_l";
  arm_l2 = setArms + "_hand_l2";
  arm_r = setArms + "_hand_r";
  arm_r2 = setArms + "_hand_r2";
  leg_l = setLegs + "_leg_l";
  leg_l2 = setLegs + "_leg_l2";
  leg_r = setLegs + "_leg_r";
  leg_r2 = setLegs + "_leg_r2";
}

// Legs come before arms here, unlike in the constructor. This order carries over to the counts and
// from there to the order in which the perks are armed.
std::vector<std::string> ArmorSet::AllSetNames() const { return {setHead, setBody, setLegs, setArms}; }

// Counts pieces per set in order of first appearance, leaving out empty slots. Head A, body B,
// legs A and no arms give A 2, B 1.
std::vector<std::pair<std::string, int>> ArmorSet::GetSetNameCounts() const {
  std::vector<std::pair<std::string, int>> counts;
  for (const std::string& name : AllSetNames()) {
    if (name == NONE) continue;
    bool counted = false;
    for (auto& [counting, count] : counts) {
      if (counting == name) {
        ++count;
        counted = true;
        break;
      }
    }
    if (!counted) counts.emplace_back(name, 1);
  }
  return counts;
}

bool ArmorSet::IsHalf() const {
  for (const auto& [name, count] : GetSetNameCounts()) {
    // Two pieces of one set are enough, whatever the set's record says; HaveHalfBonus is the check
    // that reads the threshold.
    if (count > 1) return true;
  }
  return false;
}

const std::string& ArmorSet::GetSetNameInSlot(ArmorSlotType slot) const {
  // Static, so that the reference returned for a slot outside the four stays valid after the call.
  static const std::string none;
  switch (slot) {
    case ArmorSlotType::Head: return setHead;
    case ArmorSlotType::Body: return setBody;
    case ArmorSlotType::Arms: return setArms;
    case ArmorSlotType::Legs: return setLegs;
    default: return none;
  }
}

// Returns a copy, which stays valid even if the controller's list is rebuilt later.
std::optional<ArmorSystem::ArmorItem> ArmorSet::GetItemInSlot(ArmorSlotType slot) const {
  const std::string& name = GetSetNameInSlot(slot);
  for (const ArmorSystem::ArmorItem& item : ArmorController::AllArmor()) {
    if (item.slot == slot && item.setName == name) return item;
  }
  return std::nullopt;
}

bool ArmorSet::HaveArmorPart(const std::string& armorName) const {
  for (ArmorSlotType slot : {ArmorSlotType::Arms, ArmorSlotType::Legs, ArmorSlotType::Head, ArmorSlotType::Body}) {
    auto item = GetItemInSlot(slot);
    if (item && item->ItemId == armorName) return true;
  }
  return false;
}

bool ArmorSet::HaveBonus(Perk::Type perkType, bool full) const {
  for (const auto& [name, count] : GetSetNameCounts()) {
    auto record = Data::GameData::ArmorSet.Get(name);
    if (!record || record->PerkType.Value != perkType) continue;
    // Pieces of different sets are not added up, even when both sets name the same perk. With
    // thresholds of 2 and 4, three pieces of one set give the half bonus only, and two plus two of
    // different sets do not give the full one.
    if (count >= (full ? record->BonusFull.Value : record->BonusHalf.Value)) return true;
  }
  return false;
}

bool ArmorSet::HaveHalfBonus(Perk::Type perkType) const { return HaveBonus(perkType, false); }

bool ArmorSet::HaveFullBonus(Perk::Type perkType) const { return HaveBonus(perkType, true); }

std::vector<ArmorSetPerk> ArmorSet::GetActivePerkSets() const {
  std::vector<ArmorSetPerk> active;
  for (const auto& [name, count] : GetSetNameCounts()) {
    auto record = Data::GameData::ArmorSet.Get(name);
    // A set without a record, or with too few pieces for the half bonus, adds nothing. With
    // thresholds of 2 and 4, a count of 2 is listed with full false and a count of 4 with full
    // true.
    if (!record || count < record->BonusHalf.Value) continue;
    active.push_back({name, record->PerkType.Value, count, count >= record->BonusFull.Value});
  }
  return active;
}

bool ArmorSet::SameSetNames(const ArmorSet& other) const {
  // The part names need no comparing, since ReSetup derives them from these four.
  return setHead == other.setHead && setBody == other.setBody && setArms == other.setArms && setLegs == other.setLegs;
}
