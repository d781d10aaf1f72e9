#pragma once
// Turns one drawn chest prize into a grant through PrizeManager.GetReward: currencies and
// consumables as they are, item prizes as a random shop item the player lacks (PossiblePrizes),
// and, when no such item is left, a compensation in upgrade points.
#include <cstdint>
#include <optional>
#include <string>

#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"

class ChestPrize;

class ItemGiver {
 public:
  ItemGiver() = delete;

  static constexpr int32_t _compensationForItem = 1000;
  static constexpr int32_t _compensationForBRPrint = 10;
  static constexpr float _compensationForPrint = 0.5f;

  // Grants the prize; true when a compensation was paid, which `prizeWithCompensation` then
  // carries (mark, currency, count). The prize's item key is set to the item given.
  static bool TryAddToUser(ChestPrize& prize, ChestPrize& prizeWithCompensation);

 private:
  static void TryAddItem(ChestPrize& prize);
  static void Compensate(ChestPrize& prize, int32_t amount);
};

class PossiblePrizes {
 public:
  PossiblePrizes() = delete;

  // A shop item of the kind, priced in the currency, open at the player's level, not owned and
  // ranked (not -1), chosen with equal chances; none when there is no such item.
  static std::optional<std::string> TryGetPossibleRandomItemId(PrizeType itemType, CurrencyType currency);
  // A battle-royale item of that rank and kind (NONE: any) still short of prints.
  static std::optional<std::string> TryGetPossibleRandomBrPrintId(PrizeType itemType, int32_t rank);
};
