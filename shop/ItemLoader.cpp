/*
 * Builds the item list of each shop category and caches it by category. GetItemList looks in the
 * cache first, then calls the builder for the category: guns, hero items and consumables are read
 * from catalogs, the others from installed sources. A source has to be installed before the first
 * request for its category, because the empty list built without it is cached as well and stays
 * until the cache is cleared. Builders fill in the sort key, page, type and opening level that the
 * shop reads later.
 */
#include "shop/ItemLoader.h"

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "core/ServerWeaponData.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "server/storage.h"
#include "server/userdata/ServerSuitData.h"
#include "server/userdata/catalog/GameData.h"

namespace {

using ItemList = ItemLoader::ItemList;

// Missing, non-numeric or out-of-range text gives 0, so one bad field does not stop the whole
// list. std::stoi accepts trailing characters: "12abc" reads as 12.
int32_t IntField(const platform::GameDataRecord* record, std::string_view field) {
  const std::string_view text = PropManager::GetItemText(record, field);
  try {
    return text.empty() ? 0 : std::stoi(std::string(text));
  } catch (...) {
    return 0;
  }
}

ItemList Guns() {
  ItemList list;
  for (const platform::GameDataRecord* record : platform::SharedGameData().Records(storage::GDE::TABLE_GUNS)) {
    const std::string key(record->Key());
    auto item = std::make_shared<ShopItem>();
    item->ItemId = key;
    item->SlotSortingName = ItemLoader::GetFormattedName(IntField(record, "Tier"), IntField(record, storage::GDE::RANK),
                                                         Price::GetPrice(key), key);
    // The numeric id comes from a separate weapon table; a gun that is not in it is still listed,
    // with id 0.
    const WeaponItem* legacy = ServerWeaponData::Instance().GetItem(key);
    item->id = legacy ? legacy->id : 0;
    item->OpenLevel = IntField(record, storage::GDE::LEVEL_TO_OPEN);
    item->ShopCategory = std::string(PropManager::GetItemText(record, "Slot"));
    item->ResourcePath = "Weapons_Items/" + key;
    item->Type = PrizeType::GUN;
    list.push_back(std::move(item));
  }
  return list;
}

ItemList Armor() {
  ItemList list;
  if (!ItemLoader::ArmorSource) return list;
  // The source returns its vector by value and the loop keeps it alive, so items can be moved out.
  // After the move the path must be built from the new item, not from the emptied piece. Path and
  // type overwrite whatever the source set; its other fields are kept.
  for (ShopItem& piece : ItemLoader::ArmorSource()) {
    auto item = std::make_shared<ShopItem>(std::move(piece));
    item->ResourcePath = "Armor/Icons/" + item->ItemId;
    item->Type = PrizeType::ARMOR;
    list.push_back(std::move(item));
  }
  return list;
}

// Table is deduced from the table argument alone. The nested element type is not deducible, which
// lets the callers' generic lambdas convert to std::function. An empty filter lists every record.
template <typename Table>
void AppendHero(ItemList& list, const Table& table, PrizeType type, const char* page,
                const std::function<std::string(const typename Table::ItemPtr::element_type&)>& sortName,
                const std::function<bool(const typename Table::ItemPtr::element_type&)>& shown = {}) {
  for (const auto& record : table.Items()) {
    if (shown && !shown(*record)) continue;
    auto item = std::make_shared<ShopItem>();
    item->id = record->Id.Value;
    item->ItemId = record->Key;
    item->OpenLevel = record->LevelToOpen.Value;
    item->SlotSortingName = sortName(*record);
    item->Type = type;
    item->ShopCategory = page;
    list.push_back(std::move(item));
  }
}

ItemList Hero() {
  using Data::GameData;
  ItemList list;
  // Subtracting the id from 10000 puts higher ids first in an ascending text sort: id 15 gives
  // 9985 and comes before id 12 with 9988. The key at the end separates otherwise equal entries.
  AppendHero(list, GameData::Skins, PrizeType::SKIN, "1", [](const auto& skin) {
    return fmt::format("{}/{}/{}", skin.LevelToOpen.Value, 10000 - skin.Id.Value, skin.Key);
  });
  // Padding to two digits keeps text order equal to number order: "02" sorts before "10", where a
  // bare "2" would sort after it.
  AppendHero(list, GameData::SkinsCustom, PrizeType::CUSTOM_SKIN, "2",
             [](const auto& skin) { return fmt::format("{:02}", skin.Id.Value); });
  // Emotions with rank -1 are left out of the list.
  AppendHero(
      list, GameData::Emotions, PrizeType::EMOTION, "3",
      [](const auto& emotion) { return fmt::format("{:02}/{}", emotion.LevelToOpen.Value, emotion.Key); },
      [](const auto& emotion) { return emotion.Rank.Value != -1; });
  // Suits are copied, so sort names or icons written into the list's items do not reach the suit
  // data. Without a suit instance the page simply has none.
  if (const auto suits = ServerSuitData::Instance()) {
    for (const ShopItem& suit : suits->AllSuits()) list.push_back(std::make_shared<ShopItem>(suit));
  }
  return list;
}

ItemList Consumables() {
  using Data::GameData;
  ItemList list;
  for (const auto& consumable : GameData::Consumables.Items()) {
    const std::string& key = consumable->WeaponKey.Value;
    const bool grenade = consumable->Type.Value == ConsumableType::Grenades;
    int32_t level = 0;
    int32_t slot = 0;
    // Level and slot live in different catalogs for grenades and health items. If the record is
    // missing both stay 0, and the item is still listed, with a sort key starting "00/" and page
    // "0".
    if (grenade) {
      const auto record = GameData::Grenades.Get(std::string_view(key));
      if (record) level = record->LevelToOpen.Value, slot = record->Slot.Value;
    } else {
      const auto record = GameData::Health.Get(std::string_view(key));
      if (record) level = record->LevelToOpen.Value, slot = record->Slot.Value;
    }
    auto item = std::make_shared<ShopItem>();
    item->SlotSortingName = fmt::format("{:02}/{}", level, key);
    item->OpenLevel = level;
    item->ShopCategory = std::to_string(slot);
    item->ResourcePath = "Weapons_Items/" + key;
    item->ItemId = key;
    item->Type = grenade ? PrizeType::GRENADE : PrizeType::HEALTH;
    item->id = consumable->Id.Value;
    list.push_back(std::move(item));
  }
  return list;
}

// Unlike the armor builder, this keeps each item exactly as the source made it, including its type
// and resource path.
ItemList FromSource(const ItemLoader::Source& source) {
  ItemList list;
  if (!source) return list;
  for (ShopItem& item : source()) list.push_back(std::make_shared<ShopItem>(std::move(item)));
  return list;
}

}  // namespace

// A function-local static is created on first use, so callers running during static initialisation
// do not depend on the order of source files.
std::map<ShopController::Category, std::shared_ptr<ItemList>>& ItemLoader::Data() {
  static std::map<ShopController::Category, std::shared_ptr<ItemList>> data;
  return data;
}

std::shared_ptr<ItemLoader::ItemList> ItemLoader::GetItemList(ShopController::Category category) {
  if (const auto found = Data().find(category); found != Data().end()) return found->second;
  ItemList list;
  switch (category) {
    case ShopController::Category::Guns: list = Guns(); break;
    case ShopController::Category::Armor: list = Armor(); break;
    case ShopController::Category::Hero: list = Hero(); break;
    case ShopController::Category::Consumable: list = Consumables(); break;
    case ShopController::Category::BattleRoyal: list = FromSource(BattleRoyalSource); break;
    case ShopController::Category::GunSets: list = FromSource(GunSetSource); break;
    // Returns from inside the switch, so the list of an unsupported category never reaches the
    // cache. A value without a name is logged as its number.
    default: {
      const std::string_view name = EnumNames<ShopController::Category>::Name(category);
      platform::Log::Warning("Data for {} not implemented",
                             name.empty() ? std::to_string(static_cast<int32_t>(category)) : std::string(name));
    }
      return std::make_shared<ItemList>();
  }
  auto stored = std::make_shared<ItemList>(std::move(list));
  Data()[category] = stored;
  return stored;
}

// Tier leads, padded to two digits, then rarity, currency and 10000 minus the price. At tier 2 and
// rarity 3 a price of 500 gives "02/3/", the currency name, "/9500/" and the item name; a price of
// 1500 gives 8500 and sorts earlier. Free items leave out the rarity part.
std::string ItemLoader::GetFormattedName(int tier, int rarity, const Price& price, const std::string& name) {
  const std::string currency(EnumNames<CurrencyType>::Name(price.Type()));
  if (price.Type() == CurrencyType::FREE) return fmt::format("{:02}/{}/{}/{}", tier, currency, 10000 - price.Value, name);
  return fmt::format("{:02}/{}/{}/{}/{}", tier, rarity, currency, 10000 - price.Value, name);
}
