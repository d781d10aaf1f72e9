#pragma once
#include <cstdint>
#include <string_view>

#include "server/userdata/catalog/WeaponItem.h"

namespace Data::Items::Weapons {

// A main-game gun ("PlayerGuns"): adds the damage factor of the shop's figures.
class WeaponZKItem : public WeaponItem {
 public:
  // GetDps with the damage multiplied by CoefShopDamage.
  int32_t GetDpsForShop(int32_t level) const;

  Parameters::AloneParameter<int32_t> CoefShopDamage{"CoefShopDamage"};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Weapons
