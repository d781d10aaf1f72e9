#pragma once
// The one place that knows which armor the own player wears: the armor catalogs of the main
// modes and of battle royale, the set in play, the set chosen (NewSet, which waits while a
// change made in battle is pending), the shop's preview set, and the own player's armor
// stats computed from the set in play. Outside a battle every change is applied and sent to
// the server at once; in a battle it waits in NewSet (ArmorChanged) until the own avatar
// applies it at its next start or on "Replay". Static; main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/ArmorItem.h"
#include "combat/ArmorSet.h"
#include "combat/ArmorSlotType.h"
#include "platform/task/Task.h"

class ArmorController {
 public:
  static constexpr const char* NONE = ArmorSet::NONE;
  static constexpr int ARMOR_SLOT_COUNT = 4;
  static inline const ArmorSet EMPTY_SET{NONE, NONE, NONE, NONE};

  // The set shown on the shop's preview character.
  static inline ArmorSet TempSet = EMPTY_SET;
  // The set the player has chosen: the set in play unless a change made in battle waits.
  static inline ArmorSet NewSet = EMPTY_SET;
  // A change waits in NewSet.
  static inline bool ArmorChanged = false;
  static inline float SpeedCoeff = 1.0f;
  static inline float JumpCoeff = 0.8f;

  // The battle-royale catalog in battle royale, else the main one.
  static const std::vector<ArmorSystem::ArmorItem>& AllArmor();
  // The set in play; an equipped armor rent puts its piece over its slot's.
  static ArmorSet CurrentSet();
  static void SetCurrentSet(const ArmorSet& set);

  // Rebuilds both catalogs from the game data (after the game-data download).
  static void GetArmors();
  // The owned armors, then the server's record of the worn pieces, which becomes the set in
  // play and the chosen set.
  static platform::Task LoadData();
  static void EquipArmor(const ArmorSystem::ArmorItem& item);
  static void UnEquipArmor(ArmorSlotType slot);
  // A copy of the set goes in play and is recorded on the server.
  static void ReplaceCurrentSet(const ArmorSet& set);
  // The chosen set goes in play with full armor and health; nothing during battle royale.
  static void ApplyNewSet();
  // A piece picked up in battle royale, worn at once; nothing is saved.
  static void EquipArmorNow(const ArmorSystem::ArmorItem& item);
  // Speed and jump coefficients, maximum armor and health of the set in play; re-arms the
  // armor perks. The current armor and health stay as they are.
  static void CalculateArmorBonus();
  static void ChangeCurrentPlayerArmor(float percent);
  static void ChangeCurrentPlayerHealth(float percent);
  static bool IsCurrentSetEmpty();
  // The pieces of the set in play, head, body, arms, legs; empty slots skipped.
  static std::vector<ArmorSystem::ArmorItem> GetEquippedItems();
  // The main-catalog entry of that id or key; none when the catalog lacks it.
  static std::optional<ArmorSystem::ArmorItem> GetItem(int16_t id);
  static std::optional<ArmorSystem::ArmorItem> GetItem(const std::string& itemKey);
  // An owned piece changed (an upgrade): in battle, a worn piece's stats are taken again.
  static void UpdateArmor(const std::string& armorName);

  static void ResetForTests();

 private:
  static ArmorSet WithSlot(const ArmorSet& set, ArmorSlotType slot, const std::string& setName);
  static void ChangeNewSet(const ArmorSet& set);

  static inline ArmorSet _currentSet = EMPTY_SET;
  static inline std::vector<ArmorSystem::ArmorItem> _zkArmor;
  static inline std::vector<ArmorSystem::ArmorItem> _brArmor;
};
