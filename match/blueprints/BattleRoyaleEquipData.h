#pragma once
// Fliers and trails: the catalogue, the ids the player owns (sent in the battle-royale
// progress record) and the current flier and trail (kept on the device). Main thread only;
// reset by CoreReset.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shop/ShopItem.h"

class BattleRoyaleEquipData {
 public:
  static constexpr const char* BR_USER_CUR_FLIER = "br_user_cur_flier";
  static constexpr const char* BR_USER_CUR_TRAIL = "br_user_cur_trail";
  static constexpr const char* FLIERS = "Fliers";
  static constexpr const char* LINES = "Lines";
  static constexpr int32_t DEFAULT_FLIER = 0;
  static constexpr int32_t DEFAULT_TRAIL = 14;

  static BattleRoyaleEquipData& Instance();

  std::vector<ShopItem> AllEquip;

  int32_t CurFlierID() const { return curFlierId; }
  int32_t CurTrailID() const { return curTrailId; }
  const std::vector<int32_t>& UserEquips() const { return _userEquips; }

  bool IsUserHaveItem(int32_t id) const;
  bool IsItemEquip(int32_t id) const { return id == curFlierId || id == curTrailId; }
  std::string GetSlotById(int32_t id) const;
  std::string GetNameById(int32_t id) const;
  // The catalogue entry of the current flier (slot "Fliers") or trail (slot "Lines"); null
  // when the catalogue has none with that id in that slot.
  const ShopItem* CurrentFlier() const { return Entry(curFlierId, FLIERS); }
  const ShopItem* CurrentTrail() const { return Entry(curTrailId, LINES); }
  bool IsUserHaveFlier() const { return HasOwnedOtherThan(FLIERS, DEFAULT_FLIER); }
  bool IsUserHaveLine() const { return HasOwnedOtherThan(LINES, DEFAULT_TRAIL); }
  // Owned from now (repeats possible), equipped and saved.
  void AddItem(int32_t id);
  // Every catalogue entry with that id becomes the current one of its slot; then saved.
  void Equip(int32_t id);
  void UnEquipFlier() { Equip(DEFAULT_FLIER); }
  void UnEquipTrail() { Equip(DEFAULT_TRAIL); }
  void Init();

  static void ResetForTests();

 private:
  BattleRoyaleEquipData() { Init(); }
  const ShopItem* Entry(int32_t id) const;
  const ShopItem* Entry(int32_t id, std::string_view slot) const;
  bool HasOwnedOtherThan(const char* slot, int32_t defaultId) const;
  void SaveUserList();

  std::vector<int32_t> _userEquips;
  int32_t curFlierId = DEFAULT_FLIER;
  int32_t curTrailId = DEFAULT_TRAIL;
};
