#pragma once
// What an upgrade slot holds: the shop item on upgrade and its server record (the item, the
// end in server time, the level it leads to, whether it was applied).
#include <cstdint>
#include <optional>

#include "core/DateTime.h"
#include "rewards/PrizeType.h"
#include "shop/ShopItem.h"

namespace Modification {

struct UpgradeInfo {
  int16_t Id = 0;
  PrizeType ItemType = PrizeType::NONE;
  DateTime End;
  uint8_t Level = 0;  // the level the upgrade leads to
  bool Done = false;
};

class ModificationItem {
 public:
  bool InProcess = false;
  std::optional<ShopItem> Shop;
  UpgradeInfo Info;

  // Equal when both items exist with the same id and kind; an item without a shop item
  // equals only a missing one.
  bool Is(const ShopItem* item) const {
    if (!Shop || !item) return !Shop && !item;
    return Shop->id == item->id && Shop->Type == item->Type;
  }
};

}  // namespace Modification
