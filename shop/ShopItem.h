#pragma once
// One entry of the shop catalog.
#include <cstdint>
#include <string>

#include "rewards/PrizeType.h"
#include "shop/Price.h"

class ShopItem {
 public:
  int16_t id = 0;  // the legacy numeric id
  std::string ItemId;  // the game-data key
  std::string SlotSortingName;
  std::string ShopCategory;
  int OpenLevel = 0;
  std::string ResourcePath;
  PrizeType Type = PrizeType::NONE;
  int rank = 0;

  // Read from the entry's game-data fields; the catalog fills them, a missing one reads 0.
  int32_t priceValue = 0;
  CurrencyType priceCurrency = CurrencyType::COINS;

  Price GetPrice() const { return Price::GetPrice(priceValue, priceCurrency); }
};
