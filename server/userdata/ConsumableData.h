#pragma once
// Which consumables the player takes into a match: at most one grenade and one health pack,
// by 16-bit consumable id, in equip order (no two of the same kind). Battle royale keeps its
// own choice, empty at the start of each match and never saved, so there are two instances:
// Instance() gives the battle-royale one while that mode is requested. Outside battle royale
// and the tutorial every change is sent at once. The owned counts are UserConsumables'.
// Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/EventHandler.h"
#include "platform/task/Task.h"
#include "server/library/legacy/UserConsumableUsed.h"

class ConsumableData {
 public:
  static ConsumableData& Instance();

  // Raised after every equip and unequip.
  Event<ConsumableData> OnEquipItemUpdated{EventStart::EmptyHandler};

  const std::vector<int16_t>& Used() const { return _used; }
  bool IsEquipped(int16_t id) const;
  // Each id takes the place of the entry of its kind, or is appended unless present; then
  // the choice is saved and OnEquipItemUpdated raised.
  void Equip(std::span<const int16_t> ids);
  void UnEquip(int16_t id);
  void SaveDataUsed();
  // The owned consumables (queued) and then the choice.
  void SaveData();
  // The owned consumables to completion, then the choice.
  platform::Task LoadData();
  platform::Task LoadDataUsed();
  // Empties the battle-royale choice when it exists; nothing is written.
  static void ResetBattleRoyal();

  // The wire record: the first entry as "GrenadeId", the second as "MedkitId".
  Vantor::Legacy::Weapons::UserConsumableUsed GetUsed() const;

  static void ResetForTests();

 private:
  std::vector<int16_t> _used;

  static inline std::unique_ptr<ConsumableData> _instance;
  static inline std::unique_ptr<ConsumableData> _instanceBR;
};
