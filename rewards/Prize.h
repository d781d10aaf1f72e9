#pragma once
// A reward as configuration lists and offers write it: a JSON object with exactly the members
// "type" (the PrizeType number), "prizeId" (the item's game-data key, empty for currencies),
// "forcedTexture" (a resource path whose picture replaces the kind's icon) and "count".
// Every operation forwards to PrizeManager.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/CurrencyLogCategory.h"
#include "rewards/PrizeItem.h"
#include "rewards/PrizeType.h"

class Prize {
 public:
  PrizeType type = PrizeType::NONE;
  std::string itemKey;  // "prizeId" in JSON
  std::string forcedTexture;
  int32_t count = 0;

  std::string GetLocalizedTitle() const;
  std::string GetTexture() const;
  bool WeHaveThis() const;
  // True when the grant was made (false offline).
  bool ApplyReward(CurrencyLogCategory log) const;
  int32_t GetCatalogID() const;
  // The same reward as a reveal-screen item (id 0, extra type 0).
  PrizeItem ToPrizeItem() const;

  // A JSON array of prize objects; an unreadable text gives an empty list (logged). Members
  // that are absent keep their defaults.
  static std::vector<Prize> ParseList(std::string_view json);
  static std::string WriteList(const std::vector<Prize>& prizes);
};
