/*
 * Fills a shop entry from the fields of one item record, narrowing the numeric id and the slot
 * text to their own types and logging a value that does not fit.
 */
#include "combat/ArmorItem.h"

#include <limits>

#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "server/storage.h"

namespace ArmorSystem {

ArmorItem::ArmorItem(std::string_view key) {
  using GDE = storage::GDE;
  ItemId = std::string(key);
  rank = PropManager::GetItemInt(key, GDE::RANK);
  ShopCategory = PropManager::GetItemString(key, GDE::ARMOR_SLOT_TYPE);
  const int32_t itemId = PropManager::GetItemInt(key, GDE::ITEM_ID);
  // The id has only 16 bits. A bare cast would wrap, so 40000 would turn into -25536 and could
  // pass for another piece's id.
  if (itemId < std::numeric_limits<int16_t>::min() || itemId > std::numeric_limits<int16_t>::max()) {
    platform::Log::Warning("ArmorItem {}: \"{}\" {} is out of range; 0 used", key, GDE::ITEM_ID, itemId);
  } else {
    id = static_cast<int16_t>(itemId);
  }
  OpenLevel = PropManager::GetItemInt(key, GDE::LEVEL_TO_OPEN);
  Type = PrizeType::ARMOR;
  setName = PropManager::GetItemString(key, GDE::ARMOR_SET_NAME);
  slot = EnumNames<ArmorSlotType>::Parse(ShopCategory, true).value_or(ArmorSlotType::None);
  if (slot == ArmorSlotType::None) platform::Log::Warning("ArmorItem {}: \"{}\" names no slot", key, ShopCategory);
  tier = PropManager::GetItemInt(key, GDE::TIER);
}

}  // namespace ArmorSystem
