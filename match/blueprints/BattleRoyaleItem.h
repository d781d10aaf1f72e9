#pragma once
// One battle-royale weapon or armor piece with the player's progress on it: prints held, the
// upgrade level bought with them (0: locked) and whether it was crafted or picked up in the
// current match. Main thread only.
#include <cstdint>
#include <string>

#include "rewards/PrizeType.h"

namespace BattleRoyale {

class Item {
 public:
  int32_t slot = 0;  // weapons 0..4, armor the ArmorSlotType value
  int32_t rank = 0;  // 0..4
  std::string name;  // the game-data key
  int32_t printForOpen = 0;
  std::string printForLevel;  // line k: the prints of the upgrade from level k + 1 to k + 2
  int32_t level = 0;
  int32_t prints = 0;
  bool created = false;  // never stored
  PrizeType type = PrizeType::GUN;

  bool IsUnlocked() const;
  int32_t UpgradeLevelCount() const;
  int32_t NextUpgradePrintsCount() const;
  int32_t NeedPrintsForNextUpgrade() const;
  bool IsFullyUpgraded() const { return level >= UpgradeLevelCount(); }
  // The prints still needed for every remaining upgrade; 0 at the top level.
  int32_t MaxPrints() const;
  bool HaveMaxPrints() const { return prints >= MaxPrints(); }
  int32_t GetPrintsForOpen() const { return printForOpen; }
  // In a battle: a higher rank of the same type and slot has been created.
  bool IsDeprecated() const;
  // The previous rank is created, no higher one is, and every cost is covered (at least one).
  bool HaveAllResources() const;
  bool ReadyForCreate() const { return !created && level >= 1 && HaveAllResources(); }

  // Opens the item once its prints reach printForOpen; saves the progress.
  void AddPrints(int32_t count);
  void SetCreated(bool spendResources);
  // Only once the own player has landed.
  void GiveToPlayer(bool spendResources);

 private:
  // The price on that line of printForLevel; 0 for a missing or unreadable line.
  int32_t PriceOnLine(int32_t line) const;
};

}  // namespace BattleRoyale
