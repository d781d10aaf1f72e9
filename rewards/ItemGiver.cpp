/*
 * Grants one drawn chest prize and writes what was given back into the same ChestPrize.
 * TryAddToUser sends currencies and consumables straight to PrizeManager and hands item kinds to
 * TryAddItem, which asks PossiblePrizes for a random candidate and turns to Compensate when none
 * comes back. Catalogs and prints are reached through DealHooks, so an unset catalog or print hook
 * also ends in compensation.
 */
#include "rewards/ItemGiver.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "rewards/DealHooks.h"
#include "rewards/ChestsPrizesHandler.h"
#include "rewards/PrizeManager.h"

// The result tells only whether a compensation was paid, so false does not mean that something was
// granted: an unlisted kind or an unknown consumable also ends there. `prizeWithCompensation` is
// left untouched in that case.
bool ItemGiver::TryAddToUser(ChestPrize& prize, ChestPrize& prizeWithCompensation) {
  PrizeItem& item = prize.item;
  switch (item.type) {
    case PrizeType::GUN:
    case PrizeType::ARMOR:
    case PrizeType::SHARD:
    case PrizeType::SUIT:
    case PrizeType::BR_PRINT_ORANGE:
    case PrizeType::BR_PRINT_GREEN:
    case PrizeType::BR_PRINT_BLUE:
    case PrizeType::BR_PRINT_RED:
    case PrizeType::BR_PRINT_PURPLE:
      TryAddItem(prize);
      break;
    case PrizeType::GOLD:
    case PrizeType::GEM:
      PrizeManager::GetReward(item.type, "", item.count, CurrencyLogCategory::PRIZE_MANAGER, PrizeType::NONE);
      break;
    case PrizeType::GRENADE:
    case PrizeType::HEALTH:
      // The prize knows its consumable by id, while the reward is given by key, so the key is
      // looked up first. An unset hook is treated like an id that the catalog lacks.
      item.itemKey = DealHooks::consumableKey ? DealHooks::consumableKey(item.id) : std::string();
      if (item.itemKey.empty()) {
        platform::Log::Warning("chests: prize {} names consumable {} that the catalog lacks", prize.id, item.id);
        break;
      }
      PrizeManager::GetReward(item.type, item.itemKey, item.count, CurrencyLogCategory::PRIZE_MANAGER, PrizeType::NONE);
      break;
    default:
      break;
  }
  if (!prize.isCompensation) return false;
  prizeWithCompensation.isCompensation = true;
  prizeWithCompensation.compensationCurrency = prize.compensationCurrency;
  prizeWithCompensation.compensationCount = prize.compensationCount;
  return true;
}

void ItemGiver::Compensate(ChestPrize& prize, int32_t amount) {
  prize.isCompensation = true;
  prize.compensationCurrency = CurrencyType::UPGRADE_POINTS;
  prize.compensationCount = amount;
  PrizeManager::GetReward(PrizeType::UPGRADE_POINTS, "", amount, CurrencyLogCategory::PRIZE_MANAGER, PrizeType::NONE);
}

void ItemGiver::TryAddItem(ChestPrize& prize) {
  PrizeItem& item = prize.item;
  // A rank of 0 or more marks a battle-royale print, which is added through its own hook and never
  // reaches the shop search below.
  const int32_t rank = prize.GetBRPrintRank();
  if (rank >= 0) {
    if (std::optional<std::string> name = PossiblePrizes::TryGetPossibleRandomBrPrintId(item.extraType, rank)) {
      item.itemKey = *name;
      if (DealHooks::addPrints) DealHooks::addPrints(*name, item.count);
    } else {
      Compensate(prize, _compensationForBRPrint);
    }
    return;
  }
  PrizeType kind = item.type;
  CurrencyType currency = CurrencyType::SHARDS;
  // `extraType` changes meaning with the kind: for a shard it is the kind of item the shard
  // belongs to, for a gun or armor it selects the price currency.
  if (item.type == PrizeType::SHARD) {
    kind = item.extraType;
  } else if (item.type == PrizeType::GUN || item.type == PrizeType::ARMOR) {
    currency = item.extraType == PrizeType::GOLD ? CurrencyType::COINS : CurrencyType::ENERGY;
  }
  if (std::optional<std::string> key = PossiblePrizes::TryGetPossibleRandomItemId(kind, currency)) {
    PrizeManager::GetReward(item.type, *key, item.count, CurrencyLogCategory::PRIZE_MANAGER, kind);
    item.itemKey = *key;
    return;
  }
  int32_t amount = _compensationForItem;
  if (item.type == PrizeType::SHARD) {
    // Outside the battle-royale chest the amount follows the count, with the fraction cut: 5
    // shards x 0.5 = 2.5 pays 2.
    amount = prize.chest == Chest::BattleRoyale ? _compensationForBRPrint
                                                : static_cast<int32_t>(_compensationForPrint * static_cast<float>(item.count));
  }
  Compensate(prize, amount);
}

std::optional<std::string> PossiblePrizes::TryGetPossibleRandomItemId(PrizeType itemType, CurrencyType currency) {
  auto catalog = DealHooks::catalogs.find(itemType);
  if (catalog == DealHooks::catalogs.end() || !catalog->second) return std::nullopt;
  const int32_t level = DealHooks::playerLevel ? DealHooks::playerLevel() : 0;
  std::vector<std::string> kept;
  for (const DealHooks::ShopEntry& entry : catalog->second()) {
    // The level bound is inclusive: at level 5 an entry opening at 5 passes and one opening at 6
    // does not.
    if (entry.openLevel <= level && entry.currency == currency && !entry.owned && entry.rank != -1)
      kept.push_back(entry.key);
  }
  if (kept.empty()) return std::nullopt;
  return kept[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(kept.size())))];
}

std::optional<std::string> PossiblePrizes::TryGetPossibleRandomBrPrintId(PrizeType itemType, int32_t rank) {
  if (!DealHooks::royalePrintItem) return std::nullopt;
  return DealHooks::royalePrintItem(itemType, rank);
}
