/*
 * Turns each catalog suit into a shop entry once, in the constructor, and serves lookups by id or
 * key from that list. Nothing changes the list afterwards, so the pointers GetItem returns stay
 * valid as long as the instance does.
 */
#include "server/userdata/ServerSuitData.h"

#include <string>

#include "core/SingletonLazy.h"
#include "server/userdata/catalog/GameData.h"

namespace {

constexpr const char* SuitShopCategory = "4";

}  // namespace

ServerSuitData::ServerSuitData() {
  for (const auto& suit : Data::GameData::Suits.Items()) {
    const int16_t suitId = suit->Id.Value;
    // Without this skip the no-suit entry would appear in the shop as an item.
    if (suitId == 0) continue;
    ShopItem entry;
    entry.id = suitId;
    // The sorting name is the id in decimal, so suit 12 gets "12".
    entry.SlotSortingName = std::to_string(suitId);
    entry.rank = suit->Rank.Value;
    entry.OpenLevel = suit->LevelToOpen.Value;
    entry.ShopCategory = SuitShopCategory;
    entry.Type = PrizeType::SUIT;
    entry.ItemId = suit->Key;
    allSuits.push_back(std::move(entry));
  }
}

std::shared_ptr<ServerSuitData> ServerSuitData::Instance() { return SingletonLazy<ServerSuitData>::Instance(); }

const ShopItem* ServerSuitData::GetItem(int16_t id) const {
  for (const ShopItem& entry : allSuits) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const ShopItem* ServerSuitData::GetItem(std::string_view key) const {
  for (const ShopItem& entry : allSuits) {
    if (entry.ItemId == key) return &entry;
  }
  return nullptr;
}
