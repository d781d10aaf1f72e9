#pragma once
// What a character wears: the set name of each of the four slots ("None" when empty) and
// the ten model part names derived from them. Treated as a value: holders never change a
// set after Setup; the controller copies before changing. The queries read the armor
// catalogs (the current mode's pieces) and the "ArmorSets" records. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/ArmorItem.h"
#include "combat/ArmorSetPerk.h"
#include "combat/ArmorSlotType.h"
#include "combat/Perk.h"
#include "platform/data/JsonValue.h"

class ArmorSet {
 public:
  static constexpr const char* NONE = "None";

  // All fields empty: only for a set that is Setup before use.
  ArmorSet() = default;
  ArmorSet(std::string head, std::string body, std::string arms, std::string legs);
  ArmorSet(const ArmorSet& other);
  ArmorSet& operator=(const ArmorSet& other);

  // The set of another client's four names: a name is kept where the current mode's catalog
  // has a piece of that set for the slot, else the slot is "None" (logged). Text from the
  // wire thus never reaches a resource path unless it is a catalog key.
  static ArmorSet FromCatalog(const std::string& head, const std::string& body, const std::string& arms,
                              const std::string& legs);

  // The set as it travels in a party member's record: the four set names and the ten part
  // names. Read back through FromCatalog from the four set names alone (missing: "None").
  platform::JsonValue ToJson() const;
  static ArmorSet FromJson(const platform::JsonValue& json);

  void Setup(std::string head, std::string body, std::string arms, std::string legs);
  void ReSetup();

  // Head, body, legs, arms: the order the counts follow.
  std::vector<std::string> AllSetNames() const;
  // Set name and the slots wearing it, "None" left out, in order of first appearance.
  std::vector<std::pair<std::string, int>> GetSetNameCounts() const;
  // Some set is worn in at least two slots.
  bool IsHalf() const;
  // The set name of a body slot; empty for None or any other value.
  const std::string& GetSetNameInSlot(ArmorSlotType slot) const;
  // The current mode's catalog entry worn in that slot; none for an empty slot or a set
  // without a piece there.
  std::optional<ArmorSystem::ArmorItem> GetItemInSlot(ArmorSlotType slot) const;
  // One of the worn pieces has that record key; empty slots are skipped.
  bool HaveArmorPart(const std::string& armorName) const;
  // A worn set with that perk reaches its "BonusHalf" ("BonusFull") count. A set name
  // without an "ArmorSets" record gives no bonus.
  bool HaveHalfBonus(Perk::Type perkType) const;
  bool HaveFullBonus(Perk::Type perkType) const;
  // The sets switched on (count at least "BonusHalf"), in count order: what the armor perks
  // are built from.
  std::vector<ArmorSetPerk> GetActivePerkSets() const;

  bool SameSetNames(const ArmorSet& other) const;

  std::string setHead;
  std::string setBody;
  std::string setArms;
  std::string setLegs;
  std::string head;
  std::string body;
  std::string arm_l;
  std::string arm_r;
  std::string arm_l2;
  std::string arm_r2;
  std::string leg_l;
  std::string leg_r;
  std::string leg_l2;
  std::string leg_r2;

 private:
  bool HaveBonus(Perk::Type perkType, bool full) const;
};
