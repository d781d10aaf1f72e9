#pragma once
// One entry of the shop catalog: the item's game-data key, its legacy id, its page in the
// shop, the level that unlocks it, its icon and its kind. Its prices come from the game data.
#include <cstdint>
#include <string>

#include "rewards/PrizeType.h"
#include "shop/Price.h"

class ShopItem {
 public:
  virtual ~ShopItem() = default;

  int16_t id = 0;  // the legacy numeric id
  std::string ItemId;  // the game-data key
  std::string SlotSortingName;
  std::string ShopCategory;
  int OpenLevel = 0;
  std::string ResourcePath;
  PrizeType Type = PrizeType::NONE;
  int rank = 0;

  Price GetPrice() const { return Price::GetPrice(ItemId); }
  // The game-data "Rank": the rarity (1 to 3) and a visibility rule of the shop (-1 hidden,
  // 2 and 3 only while their seasonal switches are on).
  int GameDataRank() const;
  // The price of the next upgrade from the level of the player's owned record (1 when none).
  Price GetUpgradePrice() const;
  std::string ToString() const { return "<" + ItemId + ">"; }
};
