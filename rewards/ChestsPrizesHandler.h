#pragma once
// The four chests: their prize tables from the game data ("Chests"), the draw pool whose
// weights go down as prizes are issued (so every prize of a slot comes up in turn before the
// chest is refilled), the issue counts the server keeps so that the progress survives a
// restart, the open prices and the daily limit of rare chests opened by ad. One instance for
// the run, created by the user-data load; the chest panel and the garage ad button call it.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "rewards/PrizeItem.h"
#include "server/CurrencyType.h"

enum class Chest : int32_t { Rare = 1, Epic = 2, Legendary = 3, BattleRoyale = 4 };

// One row of a chest table, or its copy in the draw pool.
class ChestPrize {
 public:
  int32_t id = 0;
  int32_t slot = 0;
  Chest chest = Chest::Rare;
  int32_t weight = 0;  // what is left of it while the prize is in the pool
  bool isCompensation = false;
  CurrencyType compensationCurrency = CurrencyType::UPGRADE_POINTS;
  int32_t compensationCount = 0;
  PrizeItem item;

  PrizeType Type() const { return item.type; }
  int32_t Count() const { return item.count; }
  // Id, slot, chest, weight and the item's kind, count, id and qualifier; nothing else.
  std::shared_ptr<ChestPrize> Clone() const;
  // 0 to 4 for the battle-royale print kinds, else -1.
  int32_t GetBRPrintRank() const;
};

using ChestPrizePtr = std::shared_ptr<ChestPrize>;

// An open price: an amount in one currency.
struct ChestOpenPrice {
  CurrencyType currency = CurrencyType::KEY;
  int32_t amount = 0;
};

class ChestsPrizesHandler : public Singleton<ChestsPrizesHandler> {
 public:
  static constexpr const char* OpenPricesKey = "ChestOpenCurrenciesValues";
  static constexpr const char* OpenAdsLimitKey = "ChestOpenAdsLimit";
  static constexpr const char* OpenDayKey = "ChestOpenDay";
  static constexpr const char* OpenAdsCountKey = "OpenAdsCount";
  static constexpr const char* Schema = "Chests";
  // The server stores prize ids and issue counts in one byte each.
  static constexpr int32_t MaxStoredValue = 255;

  ChestsPrizesHandler();

  // Loads the server's issue history and builds the tables; a failed load leaves them empty.
  platform::Task LoadData();
  // Builds the tables from the game data and the server's (id, issue count) rows.
  void ParsePrizesFromServer(const std::vector<std::pair<int32_t, int32_t>>& rows);

  // Pays the chest's price and grants a draw; false (nothing drawn) when the price was not paid.
  bool TryOpenChest(Chest chest, std::vector<ChestPrizePtr>& prizes);
  // A free rare chest for a watched ad: counts the ad open and grants a draw.
  std::vector<ChestPrizePtr> TryOpenChestForAds();
  // Whether another ad open is allowed on this server day.
  bool IsCanVewAds();
  ChestOpenPrice GetOpenPrice(Chest chest) const;
  // A copy of the chest's table, every row at its full weight.
  std::vector<ChestPrizePtr> GetAllPrizes(Chest chest) const;
  // The prizes of an open on the reveal screen.
  static void ShowPrizesProcess(const std::vector<ChestPrizePtr>& prizes);
  static std::vector<PrizeItem> ToPrizeItems(const std::vector<ChestPrizePtr>& prizes);

  // A draw and grant without a price.
  std::vector<ChestPrizePtr> FillPrizes(Chest chest);
  std::vector<ChestPrizePtr> GetPrizesFromChest(Chest chest) { return FillPrizes(chest); }
  // Runs sum-of-weights / 3 draws through the pool, granting nothing; returns the report.
  std::string TestOpenChest(Chest chest);

  const std::vector<ChestPrizePtr>& Pool() const { return _possiblePrizes; }
  const std::map<int32_t, int32_t>& IssuedPrizes() const { return _issuedPrizes; }
  int32_t OpenAdsLimit() const { return _openAdsLimit; }

  static void ResetForTests() { Singleton<ChestsPrizesHandler>::ResetForTests(); }

 private:
  // One entry per slot 0..2 of the chest, picked by weight among the pool's entries (a slot
  // without entries gives none).
  std::vector<ChestPrizePtr> GetWinPrizes(Chest chest);
  std::vector<ChestPrizePtr> AddPrizesOrCompensationToUser(const std::vector<ChestPrizePtr>& prizes);
  void RemovePrizeIfNeed(const ChestPrizePtr& prize);
  ChestPrizePtr FirstInPool(int32_t id) const;

  std::map<Chest, std::vector<ChestPrizePtr>> _constPossiblePrizes;
  std::vector<ChestPrizePtr> _possiblePrizes;
  std::map<int32_t, int32_t> _issuedPrizes;
  std::map<Chest, ChestOpenPrice> _chestsOpenPrices;
  int32_t _openAdsLimit = 0;
};
