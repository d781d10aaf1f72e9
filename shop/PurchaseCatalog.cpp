/*
 * Turns the JSON text stored under "IAPList" into records that are looked up by product id. The
 * bank catalog keeps a map, where an unknown id gets a stored placeholder; the portal catalog
 * keeps a list in file order and answers a miss with one shared empty record. Both parse
 * leniently: malformed text is logged and leaves the catalog as it was, and a bad number or name
 * falls back to a default. Reading a list adds to what is already held and clears nothing.
 */
#include "shop/PurchaseCatalog.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Defines.h"
#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"

namespace {

constexpr const char* kListKey = "IAPList";

// A missing key, a non-integer such as 5.0 and a number beyond 32 bits all give the fallback:
// 3000000000 is replaced, not wrapped to a negative value.
int32_t IntOf(const nlohmann::json& object, const char* key, int32_t fallback) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return fallback;
  const int64_t value = found->get<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return fallback;
  return static_cast<int32_t>(value);
}

std::string TextOf(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "currency": any case, surrounding double quotes tolerated; a name that is no currency reads
// as coins; absent is store money.
CurrencyType CurrencyOf(const nlohmann::json& object) {
  if (!object.contains("currency")) return CurrencyType::REAL;
  std::string name = TextOf(object, "currency");
  // Two characters are required so that a lone quote is not taken for both ends. A quoted COINS
  // has 7 characters, and the 5 from index 1 remain.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return EnumNames<CurrencyType>::Parse(name, true).value_or(CurrencyType::COINS);
}

// Matched by exact case and without a default, so a misspelt kind makes InitFrom skip the whole
// good.
std::optional<platform::InAppStore::ProductKind> ProductKindOf(const std::string& name) {
  if (name == "Consumable") return platform::InAppStore::ProductKind::Consumable;
  if (name == "NonConsumable") return platform::InAppStore::ProductKind::NonConsumable;
  if (name == "Subscription") return platform::InAppStore::ProductKind::Subscription;
  return std::nullopt;
}

}  // namespace

void PurchaseCatalog::Init() {
  if (!PropManager::HasConfigurationString(kListKey)) {
    platform::Log::Error("[PurchaseCatalog::Init] IAPList_ config not found!");
    return;
  }
  InitFrom(PropManager::GetConfigurationString(kListKey));
}

void PurchaseCatalog::InitFrom(std::string_view json) {
  if (json.empty()) {
    platform::Log::Error("[PurchaseCatalog::Init] IAPList_ config data is empty!");
    return;
  }
  // With exceptions turned off, malformed text gives a discarded value, which is no array and so
  // ends in the branch below.
  const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
  if (!list.is_array()) {
    platform::Log::Error("[PurchaseCatalog::Init] IAPList_ is not a list");
    return;
  }
  for (const nlohmann::json& object : list) {
    if (!object.is_object()) continue;
    const std::string id = TextOf(object, "itemId");
    const std::optional<platform::InAppStore::ProductKind> kind = ProductKindOf(TextOf(object, "productType"));
    if (id.empty() || !kind) {
      platform::Log::Error("[PurchaseCatalog::Init] a good without \"itemId\" or \"productType\" is skipped");
      continue;
    }
    // This also covers ids stored by an earlier call and placeholders made by Get, so the list has
    // to be read before Get is asked for its ids.
    if (Items.count(id)) continue;  // the first object of an id wins
    IAP_ItemData item;
    item.itemId = id;
    // A missing price becomes -1, which the energy payment refuses because it is not positive.
    item.price = Price(IntOf(object, "price", -1), Currency::Get(CurrencyOf(object)));
    item.reward_type = EnumNames<PrizeType>::Parse(TextOf(object, "prize"), false).value_or(PrizeType::NONE);
    item.reward_count = IntOf(object, "reward_count", 0);
    item.reward_raw = IntOf(object, "reward_raw", 0);
    item.reward_free = IntOf(object, "reward_free", 0);
    item.removeAdOnBuy = true;
    item.productType = *kind;
    Items.emplace(id, std::move(item));
  }
}

// The placeholder is stored, so Contains answers true for the id from then on; a caller that must
// refuse unknown products has to ask Contains first. Later insertions leave the returned reference
// valid, as map entries do not move.
const IAP_ItemData& PurchaseCatalog::Get(const std::string& itemId) {
  if (const auto found = Items.find(itemId); found != Items.end()) return found->second;
  platform::Log::Error("[PurchaseCatalog::Get] Item with id (" + itemId + ") not found!");
  IAP_ItemData placeholder;
  placeholder.itemId = itemId;
  placeholder.price = Price(0, Currency::Real());
  return Items.emplace(itemId, std::move(placeholder)).first->second;
}

void PurchaseCatalogPoki::Init() {
  if (!Defines::Poki()) return;
  const std::string text = PropManager::GetConfigurationString(kListKey);
  if (text.empty()) {
    platform::Log::Error("[PurchaseCatalogPoki::Init] IAPList is empty");
    return;
  }
  InitFrom(text);
}

void PurchaseCatalogPoki::InitFrom(std::string_view json) {
  const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
  if (!list.is_array()) {
    platform::Log::Error("[PurchaseCatalogPoki::Init] IAPList is not a list");
    return;
  }
  for (const nlohmann::json& object : list) {
    if (!object.is_object()) continue;
    IAP_ItemData_Poki item;
    item.itemId = TextOf(object, "itemId");
    item.rewardCount = IntOf(object, "rewardCount", 0);
    item.defaultViews = IntOf(object, "defaultViews", 0);
    // The currency may be given as the enum's number or as its name; a value of another kind
    // leaves the default of coins.
    if (const auto type = object.find("currencyType"); type != object.end()) {
      if (type->is_number_integer()) {
        item.currencyType = static_cast<CurrencyType>(type->get<int32_t>());
      } else if (type->is_string()) {
        item.currencyType = EnumNames<CurrencyType>::Parse(type->get<std::string>(), true).value_or(CurrencyType::COINS);
      }
    }
    item.vipPoints = IntOf(object, "vipPoints", 0);
    Items.push_back(std::move(item));
  }
}

// Searches in list order, so the first of two equal ids answers. The reference may point into the
// vector and must not be kept across an InitFrom that adds records.
const IAP_ItemData_Poki& PurchaseCatalogPoki::Get(std::string_view itemId) {
  if (!Defines::Poki() || Items.empty()) return _mockItem;
  for (const IAP_ItemData_Poki& item : Items) {
    if (item.itemId == itemId) return item;
  }
  // A miss stores nothing, so each lookup of the same unknown id is logged again.
  platform::Log::Error("[PurchaseCatalogPoki::Get] Item with id (" + std::string(itemId) + ") not found!");
  return _mockItem;
}
