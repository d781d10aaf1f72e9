#pragma once
// The owned record behind a reward key, whatever inventory holds it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "rewards/PrizeType.h"
#include "server/library/Item.h"
#include "shop/ShopItem.h"

class AllItems {
 public:
  AllItems() = delete;

  // GUN and ARMOR by catalog name; GRENADE and CONSUMABLE by the key's game-data "ItemID";
  // none for every other kind. Valid until that inventory loads again.
  static const Vantor::Common::Item* GetUserItem(PrizeType type, std::string_view itemKey);

  // The shop entry of a reward by its 16-bit id or game-data key: GUN from the weapon list,
  // ARMOR from the armor catalog, SUIT from the suit list; none for every other kind
  // (OFFER_GUN too).
  static std::optional<ShopItem> GetItem(PrizeType type, int16_t id);
  static std::optional<ShopItem> GetItem(PrizeType type, std::string_view key);
};
