/*
 * Builds the list of build elements on the first call of Items and answers lookups by id or key
 * from that cached list. IdOf and SetOf check each record before its other fields are read. The
 * list is filled completely before Items returns and not touched again until the reset, so
 * pointers handed out by the lookups stay valid until then.
 */
#include "builder/BlocksParamsData.h"

#include <charconv>
#include <string>

#include "builder/DidArereConstants.h"
#include "core/PropManager.h"
#include "core/extensions/BrelkinExtensions.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"

namespace DidArere {
namespace {

// The whole rest after the prefix must be a number that fits int32_t: "BuildElement_12" gives 12,
// while "BuildElement_12a" fails because parsing ends before the last character. Leading zeros are
// accepted, so two different keys can yield the same id.
std::optional<int32_t> IdOf(std::string_view key) {
  const std::string_view prefix = Constants::PREFIX_NAME;
  if (key.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
  int32_t id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

// The comparison is case-sensitive, and an empty name has no set either.
std::optional<BuildElementSet> SetOf(std::string_view name) {
  if (name == "WOOD") return BuildElementSet::WOOD;
  if (name == "STONE") return BuildElementSet::STONE;
  if (name == "CITY") return BuildElementSet::CITY;
  return std::nullopt;
}

}  // namespace

const std::vector<BlocksParamsItem>& BlocksParamsData::Items() {
  if (items_) return *items_;
  // The cache exists from here on, so a list cut short by a bad record is kept too and not read
  // again on the next call.
  items_.emplace();
  for (std::string_view key : platform::SharedGameData().Keys(Constants::BP_LIST_NAME)) {
    const std::optional<int32_t> id = IdOf(key);
    const std::string setName = PropManager::GetItemString(key, "Set");
    const std::optional<BuildElementSet> set = SetOf(setName);
    if (!id || !set) {
      platform::Log::Error("BlocksParamsData: element {} (set \"{}\") is not a build element; the catalog ends here",
                           key, setName);
      break;
    }
    BlocksParamsItem item;
    item.key = std::string(key);
    item.id = *id;
    item.hp = PropManager::GetItemInt(key, "HP");
    item.category = PropManager::GetItemInt(key, "Category");
    item.slot = PropManager::GetItemInt(key, "Slot");
    item.price = Price::GetPrice(PropManager::GetItemInt(key, "Price"),
                                 BrelkinExtensions::ToEnum<CurrencyType>(PropManager::GetItemString(key, "Currency")));
    item.set = *set;
    items_->push_back(std::move(item));
  }
  return *items_;
}

const BlocksParamsItem* BlocksParamsData::GetItem(int32_t id) {
  // Linear search in store order, which decides between elements that share an id.
  for (const BlocksParamsItem& item : Items()) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

const BlocksParamsItem* BlocksParamsData::GetItemByKey(std::string_view key) {
  for (const BlocksParamsItem& item : Items()) {
    if (item.key == key) return &item;
  }
  return nullptr;
}

}  // namespace DidArere
