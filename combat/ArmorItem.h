#pragma once
// The shop entry of one armor piece ("Armor" or "BR_Armor"), read once from its record when
// the armor controller builds its catalogs. A piece is known by its set and slot: a set name
// written into a slot of an ArmorSet names it. A "Type" that names no slot reads as None (the
// piece is never worn); a missing field reads 0 or empty, as every item-data read does.
#include <string>
#include <string_view>

#include "combat/ArmorSlotType.h"
#include "shop/Price.h"
#include "shop/ShopItem.h"

namespace ArmorSystem {

class ArmorItem : public ShopItem {
 public:
  explicit ArmorItem(std::string_view key);

  std::string setName;
  ArmorSlotType slot = ArmorSlotType::None;
  Price price;  // main-mode pieces only; empty for battle-royale ones
  int tier = 0;
};

}  // namespace ArmorSystem
