#pragma once
// Which weapon sits in each of the five weapon slots: the loadout the player saved (sent to
// the server) and the loadout in effect now, which a match may change without saving
// (pickups, scripted grants, the empty loadout of battle royale and the tutorial). Slots are
// 0 pistol, 1 melee, 2 automatic, 3 rifle, 4 heavy: the weapon's game-data "Slot" minus 1.
// On the wire a weapon is its 16-bit legacy id; the pistol travels as "KnifeId" and the melee
// weapon as "PistolId", and the load does not depend on the field, so both come back to
// their own slots. A slot index outside 0..4 is logged and changes nothing. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "server/library/legacy/UserWeaponUsed.h"

class WeaponData : public Singleton<WeaponData> {
 public:
  static constexpr const char* NONE = "None";
  static constexpr int SLOTS_COUNT = 5;
  using Slots = std::array<std::string, SLOTS_COUNT>;

  const Slots defaultWeapons{"Weapon_23", "Weapon_14", "Weapon_1", NONE, NONE};
  const Slots emptyWeapons{NONE, NONE, NONE, NONE, NONE};
  Slots userWeapons{emptyWeapons};     // the saved loadout
  Slots currentWeapons{emptyWeapons};  // the loadout in effect

  // Puts the weapon into its slot of the current loadout and makes that slot the last one;
  // with save into the saved loadout too, which is then sent.
  static void Equip(const std::string& weaponName, bool save);
  // Only when forced: empties the slot in both loadouts, moves LastSlot to the first filled
  // slot and sends the saved loadout. Whether it acted.
  static bool UnEquip(int slot, bool force);
  void SaveData();
  // The saved loadout as the wire record; an empty or missing name is first set to "None".
  Vantor::Legacy::Weapons::UserWeaponUsed GetUsed();
  // Asks the server for the saved loadout; a reply with an error code or a transport
  // failure leaves both loadouts as they are.
  platform::Task LoadData();
  // The current loadout := the empty one in battle royale and the tutorial, else the saved one.
  void SetInventory();
  static bool UseEmptyWeapons();
  void ClearWeapon(int slot);
  // True for an empty slot and for an index outside the loadout.
  static bool IsSlotEmpty(int slot);
  std::string GetLastWeapon() const;
  // Some current slot holds its default weapon (an empty rifle or heavy slot counts).
  bool HaveDefaultEquipedGun() const;
  // When the weapon ran dry, selects the first filled slot along its fallback chain.
  void CheckAutoChangeWeapon(const std::string& weaponName);
  std::vector<std::string> GetAllActiveWeapons() const;
  // Grants a weapon that is not owned yet and counts the purchase as task progress.
  static void Buy(const std::string& weaponName);

  int32_t LastSlot() const { return lastSlot; }
  void SetLastSlot(int32_t slot) { lastSlot = slot; }

  // The slots named by the ids (see the .cpp), and LastSlot picked among the filled ones.
  Slots GetWeaponsByIds(std::span<const int16_t> ids);
  // The legacy id of a weapon name for the match kind; none for a name the catalog lacks.
  static std::optional<int16_t> IdOf(std::string_view weaponName);

 private:
  friend class Singleton<WeaponData>;
  WeaponData() = default;

  static std::optional<size_t> SlotIndex(int slot);
  // The weapon's game-data "Slot" minus 1, when that is a loadout slot.
  static std::optional<size_t> SlotOf(std::string_view weaponName);

  int32_t lastSlot = 0;
};
