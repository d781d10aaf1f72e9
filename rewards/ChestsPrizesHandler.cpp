/*
 * Draws chest prizes from a pool that empties as prizes are issued. ParsePrizesFromServer fills
 * two structures from the game data: an untouched table per chest, and a pool of clones whose
 * weights drop by the issue counts. An open checks the network, takes payment, picks up to one
 * pool entry per slot, lowers its weight, grants it and saves the new counts. When a slot of a
 * chest runs out, the chest's table is cloned into the pool again. Draws pass around pointers to
 * the live pool entries, not copies.
 */
#include "rewards/ChestsPrizesHandler.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "platform/data/NumberText.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "rewards/DealHooks.h"
#include "rewards/ItemGiver.h"
#include "rewards/RewardHooks.h"

namespace {

// The constructor pairs this order with the currencies and with the comma-separated prices, so the
// three must stay aligned.
constexpr std::array<Chest, 4> kChests{Chest::Rare, Chest::Epic, Chest::Legendary, Chest::BattleRoyale};
constexpr int32_t kSlots = 3;

// A kind written as its name or its number; anything else is GUN (0), as the table's readers do.
PrizeType ParseKind(std::optional<std::string_view> text) {
  if (!text) return PrizeType::GUN;
  return EnumNames<PrizeType>::Parse(*text, true).value_or(PrizeType::GUN);
}

// A missing field reads as 0: a row without ChestType is then refused, while one without Slot
// lands in slot 0.
int32_t IntField(const platform::GameDataRecord& record, std::string_view name) {
  return record.FindInt(name).value_or(0);
}

// One row of the "Chests" schema; none (logged) for a row the tables cannot hold.
ChestPrizePtr ReadRow(const platform::GameDataRecord& record) {
  const auto id = platform::NumberText::ParseInt(record.Key());
  const int32_t chest = IntField(record, "ChestType");
  const int32_t slot = IntField(record, "Slot");
  const int32_t weight = IntField(record, "Weight");
  // The server keeps ids and issue counts in one byte: a larger one would come back as another
  // prize's id or a smaller count after a restart.
  if (!id || *id < 0 || *id > ChestsPrizesHandler::MaxStoredValue) {
    platform::Log::Error("chests: prize {} refused: its id is not a number from 0 to 255", record.Key());
    return nullptr;
  }
  if (weight < 0 || weight > ChestsPrizesHandler::MaxStoredValue) {
    platform::Log::Error("chests: prize {} refused: weight {} is outside 0 to 255", record.Key(), weight);
    return nullptr;
  }
  // The cast to Chest below and the per-slot array in RemovePrizeIfNeed rely on these ranges.
  if (chest < 1 || chest > 4 || slot < 0 || slot >= kSlots) {
    platform::Log::Error("chests: prize {} refused: chest {} slot {}", record.Key(), chest, slot);
    return nullptr;
  }
  auto prize = std::make_shared<ChestPrize>();
  prize->id = static_cast<int32_t>(*id);
  prize->slot = slot;
  prize->chest = static_cast<Chest>(chest);
  prize->weight = weight;
  prize->item.type = ParseKind(record.Find("PrizeType"));
  prize->item.extraType = ParseKind(record.Find("ItemType"));
  prize->item.id = IntField(record, "ItemId");
  prize->item.count = IntField(record, "ItemCount");
  return prize;
}

// Trims plain spaces only, so " 10 " is read as "10". Zero is accepted as a price; a negative
// number counts as unreadable.
std::optional<int32_t> ParseAmount(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const auto value = platform::NumberText::ParseInt(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

}  // namespace

// Gives the pool an object of its own, so that lowering a weight there leaves the table's full
// weight intact for the next refill.
ChestPrizePtr ChestPrize::Clone() const {
  auto copy = std::make_shared<ChestPrize>();
  copy->id = id;
  copy->slot = slot;
  copy->chest = chest;
  copy->weight = weight;
  copy->item.type = item.type;
  copy->item.count = item.count;
  copy->item.id = item.id;
  copy->item.extraType = item.extraType;
  return copy;
}

// The rank is the distance from BR_PRINT_ORANGE in the enum, so the print kinds must stay
// consecutive and start with that one.
int32_t ChestPrize::GetBRPrintRank() const {
  return item.IsBattleRoaylePrint() ? static_cast<int32_t>(item.type) - static_cast<int32_t>(PrizeType::BR_PRINT_ORANGE)
                                    : -1;
}

ChestsPrizesHandler::ChestsPrizesHandler() {
  // Indexing creates an empty list for each chest, so lookups find an entry even before any data
  // is loaded.
  for (Chest chest : kChests) _constPossiblePrizes[chest];
  constexpr std::array<CurrencyType, 4> currencies{CurrencyType::KEY, CurrencyType::KEY, CurrencyType::ENERGY,
                                                   CurrencyType::ROYALE_TAGS};
  const std::string text = PropManager::GetConfigurationString(OpenPricesKey);
  std::vector<std::string_view> parts;
  // Splits at commas and keeps empty parts, so a gap does not shift later prices: "5,,7" gives
  // "5", "" and "7". A failed find is cut to the text's size, which makes the last part end there
  // and then ends the loop. The parts are views into `text`, which must outlive them.
  for (size_t from = 0; from <= text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    parts.emplace_back(std::string_view(text).substr(from, comma - from));
    from = comma + 1;
  }
  for (size_t i = 0; i < kChests.size(); ++i) {
    std::optional<int32_t> amount = i < parts.size() ? ParseAmount(parts[i]) : std::nullopt;
    // A chest without a readable price stays closed rather than opening for free.
    if (!amount) platform::Log::Error("chests: \"{}\" has no price for chest {}", OpenPricesKey, i + 1);
    _chestsOpenPrices[kChests[i]] = {currencies[i], amount.value_or(INT32_MAX)};
  }
  _openAdsLimit = PropManager::GetConfigInt(OpenAdsLimitKey, 0);
}

platform::Task ChestsPrizesHandler::LoadData() {
  ServiceCallLog::Record("ChestsPrizesHandler.LoadData");
  if (!DealHooks::loadHistory) co_return;
  DealHooks::HistoryRows rows;
  bool loaded = false;
  co_await DealHooks::loadHistory(rows, loaded);
  // An unanswered load is not the same as an empty history: parsing empty rows would build the
  // tables with every prize at full weight, as if nothing had been issued.
  if (loaded) ParsePrizesFromServer(rows);
}

void ChestsPrizesHandler::ParsePrizesFromServer(const std::vector<std::pair<int32_t, int32_t>>& rows) {
  // Lists are emptied in place, and the pool and counts are rebuilt below, so a second call
  // replaces the state and does not add to it.
  for (auto& [chest, list] : _constPossiblePrizes) list.clear();
  _possiblePrizes.clear();
  for (const platform::GameDataRecord* record : platform::SharedGameData().Records(Schema)) {
    ChestPrizePtr row = ReadRow(*record);
    if (!row) continue;
    // The clone must be taken before the next line moves `row` away.
    _possiblePrizes.push_back(row->Clone());
    _constPossiblePrizes[row->chest].push_back(std::move(row));
  }
  _issuedPrizes.clear();
  // If an id occurs twice, the later row wins.
  for (const auto& [id, count] : rows) _issuedPrizes[id] = count;
  // The removal rule may refill a chest and so drop its ids from the counts: walk a copy.
  const std::map<int32_t, int32_t> issued = _issuedPrizes;
  for (const auto& [id, count] : issued) {
    ChestPrizePtr entry = FirstInPool(id);
    // An issued id that is no longer in the pool is passed over; its count stays in the map.
    if (!entry) continue;
    // A weight of 10 with 4 issued leaves 6 in the pool; with 10 or more issued the entry is
    // removed.
    entry->weight -= count;
    RemovePrizeIfNeed(entry);
  }
}

// A refill adds clones behind entries that are still in the pool, so one id can occur twice; the
// older entry is returned.
ChestPrizePtr ChestsPrizesHandler::FirstInPool(int32_t id) const {
  for (const ChestPrizePtr& entry : _possiblePrizes) {
    if (entry->id == id) return entry;
  }
  return nullptr;
}

// Drops a used-up entry and refills its chest once any slot is left without entries. An entry with
// weight left changes nothing, so this can be called after every decrement.
void ChestsPrizesHandler::RemovePrizeIfNeed(const ChestPrizePtr& prize) {
  if (prize->weight > 0) return;
  // Compares pointers, not ids. `prize` must not be a reference to an element of the pool itself,
  // because the erase shifts elements while comparing with it.
  std::erase(_possiblePrizes, prize);
  std::array<bool, kSlots> held{};
  for (const ChestPrizePtr& entry : _possiblePrizes) {
    if (entry->chest == prize->chest && entry->slot >= 0 && entry->slot < kSlots) held[entry->slot] = true;
  }
  // One empty slot is enough: if slot 1 loses its last entry while 0 and 2 still hold some, the
  // whole chest is refilled.
  if (held[0] && held[1] && held[2]) return;
  DealHooks::HistoryRows zeroes;
  for (const ChestPrizePtr& row : _constPossiblePrizes[prize->chest]) {
    _possiblePrizes.push_back(row->Clone());
    // Counts restart along with the weights, and the zeroes go to the server; otherwise the next
    // load would subtract the old issues from the full weights again.
    _issuedPrizes.erase(row->id);
    zeroes.emplace_back(row->id, 0);
  }
  platform::Log::Info("chests: chest {} refilled", static_cast<int>(prize->chest));
  if (DealHooks::saveHistory && !zeroes.empty()) DealHooks::saveHistory(zeroes);
}

// Only picks: the weights stay as they are until the caller lowers them, and the returned pointers
// are the pool's own entries.
std::vector<ChestPrizePtr> ChestsPrizesHandler::GetWinPrizes(Chest chest) {
  std::vector<ChestPrizePtr> won;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    std::vector<ChestPrizePtr> entries;
    for (const ChestPrizePtr& entry : _possiblePrizes) {
      if (entry->chest == chest && entry->slot == slot) entries.push_back(entry);
    }
    std::optional<ChestPrizePtr> pick =
        PropManager::GetWeightedRandomItem(entries, [](const ChestPrizePtr& entry) { return entry->weight; });
    if (pick) won.push_back(*pick);
  }
  return won;
}

std::vector<ChestPrizePtr> ChestsPrizesHandler::AddPrizesOrCompensationToUser(const std::vector<ChestPrizePtr>& prizes) {
  // Checked before any weight or count changes, so an offline call leaves the pool and the history
  // as they were.
  if (!RewardHooks::Reachable()) {
    platform::Log::Warning("chests: no network; nothing drawn is granted");
    return {};
  }
  DealHooks::HistoryRows rows;
  for (const ChestPrizePtr& prize : prizes) {
    if (ChestPrizePtr entry = FirstInPool(prize->id)) --entry->weight;
    RemovePrizeIfNeed(prize);
    // The object is a pool entry that may have been drawn before, so the flag of an earlier grant
    // is reset.
    prize->isCompensation = false;
    ChestPrize granted;
    // True means that compensation was given in place of the item; its currency and count come
    // back in `granted`.
    if (ItemGiver::TryAddToUser(*prize, granted)) {
      prize->isCompensation = true;
      prize->compensationCurrency = granted.compensationCurrency;
      prize->compensationCount = granted.compensationCount;
    }
  }
  for (const ChestPrizePtr& prize : prizes) ++_issuedPrizes[prize->id];
  for (const ChestPrizePtr& prize : prizes) {
    // Only the saved number is capped: a count of 300 stays 300 in memory and is sent as 255.
    rows.emplace_back(prize->id, std::min(_issuedPrizes[prize->id], MaxStoredValue));
  }
  if (DealHooks::saveHistory && !rows.empty()) DealHooks::saveHistory(rows);
  return prizes;
}

std::vector<ChestPrizePtr> ChestsPrizesHandler::FillPrizes(Chest chest) {
  return AddPrizesOrCompensationToUser(GetWinPrizes(chest));
}

bool ChestsPrizesHandler::TryOpenChest(Chest chest, std::vector<ChestPrizePtr>& prizes) {
  // Offline nothing drawn could be granted: take no payment for it either.
  if (!RewardHooks::Reachable()) {
    platform::Log::Warning("chests: no network; chest {} stays shut", static_cast<int>(chest));
    return false;
  }
  const ChestOpenPrice price = GetOpenPrice(chest);
  // Payment comes before the draw, so a refusal leaves the pool untouched. An unset hook counts as
  // a refusal.
  if (!DealHooks::pay || !DealHooks::pay(price.currency, price.amount)) {
    platform::Log::Info("chests: chest {} not paid", static_cast<int>(chest));
    return false;
  }
  prizes = FillPrizes(chest);
  return true;
}

// Does not check the limit itself; callers ask IsCanVewAds first, which also starts the count
// afresh on a new day. The open is counted before the draw, even if nothing is granted.
std::vector<ChestPrizePtr> ChestsPrizesHandler::TryOpenChestForAds() {
  platform::KeyValueStore& store = platform::Storage::Protected();
  store.SetInt(OpenAdsCountKey, store.GetInt(OpenAdsCountKey, 0) + 1);
  return FillPrizes(Chest::Rare);
}

// Not a pure query: on a new server day, or when the stored day can't be read, it stores today and
// sets the count to 0.
bool ChestsPrizesHandler::IsCanVewAds() {
  platform::KeyValueStore& store = platform::Storage::Protected();
  const DateTime now = GetServerDateTime::dtm;
  DateTime day;
  // The whole date: a day number alone would carry one month's count into the next.
  if (GetServerDateTime::TryParseDateTimeSQL(store.GetString(OpenDayKey), day) && day.IsSameDay(now)) {
    // With a limit of 3, a count of 2 still allows an ad and a count of 3 does not.
    return store.GetInt(OpenAdsCountKey, 0) < _openAdsLimit;
  }
  store.SetString(OpenDayKey, GetServerDateTime::ConvertDateToString(now));
  store.SetInt(OpenAdsCountKey, 0);
  return true;
}

ChestOpenPrice ChestsPrizesHandler::GetOpenPrice(Chest chest) const {
  auto it = _chestsOpenPrices.find(chest);
  // A chest without an entry gets the same prohibitive price as one whose price could not be read.
  return it == _chestsOpenPrices.end() ? ChestOpenPrice{CurrencyType::KEY, INT32_MAX} : it->second;
}

std::vector<ChestPrizePtr> ChestsPrizesHandler::GetAllPrizes(Chest chest) const {
  std::vector<ChestPrizePtr> copy;
  auto it = _constPossiblePrizes.find(chest);
  if (it == _constPossiblePrizes.end()) return copy;
  // Clones keep callers from changing the table that refills are made from.
  for (const ChestPrizePtr& row : it->second) copy.push_back(row->Clone());
  return copy;
}

std::vector<PrizeItem> ChestsPrizesHandler::ToPrizeItems(const std::vector<ChestPrizePtr>& prizes) {
  std::vector<PrizeItem> items;
  for (const ChestPrizePtr& prize : prizes) {
    PrizeItem item;
    item.id = prize->item.id;
    item.extraType = prize->item.extraType;
    item.itemKey = prize->item.itemKey;
    item.type = prize->isCompensation ? PrizeType::UPGRADE_POINTS : prize->item.type;
    item.count = prize->isCompensation ? prize->compensationCount : prize->item.count;
    items.push_back(std::move(item));
  }
  return items;
}

void ChestsPrizesHandler::ShowPrizesProcess(const std::vector<ChestPrizePtr>& prizes) {
  std::vector<PrizeItem> items = ToPrizeItems(prizes);
  if (!items.empty() && DealHooks::showPrizes) DealHooks::showPrizes(items);
}

std::string ChestsPrizesHandler::TestOpenChest(Chest chest) {
  int32_t sum = 0;
  for (const ChestPrizePtr& row : _constPossiblePrizes[chest]) sum += row->weight;
  std::string report;
  // Each open takes up to three prizes, one per slot, hence the division: weights adding up to 30
  // give 10 opens.
  for (int32_t open = 0; open < sum / 3; ++open) {
    report += fmt::format("open {}:", open + 1);
    for (const ChestPrizePtr& prize : GetWinPrizes(chest)) {
      if (ChestPrizePtr entry = FirstInPool(prize->id)) --entry->weight;
      RemovePrizeIfNeed(prize);
      report += fmt::format(" {}", prize->id);
    }
    report += '\n';
  }
  return report;
}
