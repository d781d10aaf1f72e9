/*
 * Reads a gun's per-level figures and its range, and derives its ratings from Damage and Rapid at
 * one level.
 */
#include "server/userdata/catalog/WeaponItem.h"

#include "core/Utils.h"

namespace Data::Items::Weapons {

void WeaponItem::Read(const platform::GameDataRecord* record) {
  Core::Item::Read(record);
  Damage.Init(record);
  Rapid.Init(record);
  AmmoInClip.Init(record);
  AmmoAtStart.Init(record);
  AmmoMax.Init(record);
  Spread.Init(record);
  SpreadInScope.Init(record);
  Distance.Init(record);
}

int32_t WeaponItem::GetDps(int32_t level) const { return Tools::Utils::GetDps(Damage[level], Rapid[level]); }

float WeaponItem::GetRealRapid(int32_t level) const { return Tools::Utils::GetRealRapid(Rapid[level]); }

// With Damage 30 and Rapid 0.5, GetDps gives 60, GetRealRapid 2 and GetPower 20.
int32_t WeaponItem::GetPower(int32_t level) const { return Tools::Utils::GetPower(Damage[level], Rapid[level]); }

}  // namespace Data::Items::Weapons
