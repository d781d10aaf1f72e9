/*
 * Builds the parameter rows of an item from its catalog record. GetUpgradeInfo chooses a builder
 * by prize type; the builder finds the record by prefab name and appends rows in display order, so
 * the order of the push_back calls matters. Every row is made by the text overload of
 * GetInfoParameterData, which the float overload reaches through FormatNumber. Rows hidden from a
 * screen are still in the list: the reader filters them by visibility. An item that is not in its
 * catalog gives an empty list.
 */
#include "shop/InfoParameterData.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "platform/log/Log.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/catalog/GameData.h"

namespace {

using Rows = std::vector<InfoParameterData>;

Rows WeaponRows(const std::string& prefabName, int32_t level) {
  Rows rows;
  const auto weapon = Data::GameData::Weapons.Get(std::string_view(prefabName));
  if (!weapon) return rows;
  // Rapid divides here, so it acts as the seconds between shots: 0.15 gives 66.67, rounded to 67,
  // shown as 6.7. Zero is caught before the division and shows as 0.
  const float rapid = weapon->Rapid[level];
  // Shots a second to one decimal, halves to the even digit (the default rounding mode).
  const float perSecond = rapid != 0.0f ? static_cast<float>(std::nearbyint(10.0 / rapid) / 10.0) : 0.0f;
  rows.push_back(InfoParameterData::GetInfoParameterData("Rapid", perSecond, ParameterVisibility::OnlyShop));
  // A negative ammo count drops the row, while zero keeps it. Nowhere fails both the shop and the
  // upgrade filter, so this row and the clip row are carried in the list without showing in either
  // table.
  if (const int32_t ammo = weapon->AmmoMax[level]; ammo >= 0) {
    rows.push_back(InfoParameterData::GetInfoParameterData("0795", std::to_string(ammo), ParameterVisibility::Nowhere));
  }
  if (const int32_t clip = weapon->AmmoInClip[level]; clip >= 0) {
    rows.push_back(InfoParameterData::GetInfoParameterData("0794", std::to_string(clip), ParameterVisibility::Nowhere));
  }
  // The row needs a distance strictly above 3; exactly 3 adds none.
  if (weapon->Distance.Value > 3.0f) {
    rows.push_back(InfoParameterData::GetInfoParameterData("0845", weapon->Distance.Value, ParameterVisibility::OnlyShop));
  }
  // The one row in these tables that asks for the special background.
  rows.push_back(InfoParameterData::GetInfoParameterData("Power", std::to_string(weapon->GetDpsForShop(level)),
                                                         ParameterVisibility::Everywhere, true));
  return rows;
}

Rows ArmorRows(const std::string& prefabName, int32_t level) {
  Rows rows;
  const auto armor = Data::GameData::Armor.Get(std::string_view(prefabName));
  if (!armor) return rows;
  rows.push_back(InfoParameterData::GetInfoParameterData("0671", std::to_string(armor->ArmorPoints[level]),
                                                         ParameterVisibility::Everywhere));
  // The coefficient is a fraction: 0.25 becomes "+25%". Sign and percent are part of the value
  // text here, while the health rows pass "%" separately as the special symbol.
  rows.push_back(InfoParameterData::GetInfoParameterData(
      armor->Bonus.LocalizationKey, "+" + InfoParameterData::FormatNumber(armor->Bonus.Coefficient * 100.0f) + "%",
      ParameterVisibility::OnlyShop));
  return rows;
}

Rows ConsumableRows(const std::string& prefabName, int32_t level, PrizeType type) {
  Rows rows;
  // Searched by WeaponKey through a predicate, because the caller passes a prefab name and the
  // user's stock below needs this record's Id.
  const auto consumable = Data::GameData::Consumables.Get(
      [&prefabName](const Data::Items::Consumables::ConsumableItem& item) { return item.WeaponKey.Value == prefabName; });
  if (!consumable) {
    platform::Log::Warning("InfoParameterData: no consumable is {}", prefabName);
    return rows;
  }
  // The owned amount is read when the row is built, so a table kept across a purchase shows the
  // old number until it is built again.
  rows.push_back(InfoParameterData::GetInfoParameterData(
      "0934", std::to_string(UserConsumables::Instance().GetItemAmount(consumable->Id.Value)), ParameterVisibility::OnlyShop));
  if (type == PrizeType::HEALTH) {
    const auto health = Data::GameData::Health.Get(std::string_view(prefabName));
    // A missing health record still returns the owned-amount row added above; a missing grenade
    // record below does the same.
    if (!health) return rows;
    // An effect of zero gets no row. Otherwise the fraction becomes a percentage: 0.5 gives the
    // value "50" with "%" as its symbol.
    if (health->IncreaseHealth.Value != 0.0f) {
      rows.push_back(InfoParameterData::GetInfoParameterData("1017", health->IncreaseHealth.Value * 100.0f,
                                                             ParameterVisibility::Everywhere, false, "%"));
    }
    if (health->IncreaseArmor.Value != 0.0f) {
      rows.push_back(InfoParameterData::GetInfoParameterData("1018", health->IncreaseArmor.Value * 100.0f,
                                                             ParameterVisibility::Everywhere, false, "%"));
    }
    return rows;
  }
  const auto grenade = Data::GameData::Grenades.Get(std::string_view(prefabName));
  if (!grenade) return rows;
  // A lone dash in the catalog stands for no caption of its own, and the row falls back to
  // "Damage".
  const std::string caption = grenade->LocalizationKey.Value == "-" ? "Damage" : grenade->LocalizationKey.Value;
  const float damage = grenade->Damage[level];
  // Damage is split by RapidDamage: 60 with a divisor of 4 shows 15. A zero divisor leaves the
  // damage whole instead of dividing by it.
  const float perHit = grenade->RapidDamage.Value != 0.0f ? damage / grenade->RapidDamage.Value : damage;
  rows.push_back(InfoParameterData::GetInfoParameterData(caption, perHit, ParameterVisibility::Everywhere));
  return rows;
}

}  // namespace

InfoParameterData InfoParameterData::GetInfoParameterData(std::string localizationKey, std::string value,
                                                          ParameterVisibility visibility, bool specialBackground,
                                                          std::string specialSymbol) {
  InfoParameterData row;
  row.LocalizationKey = std::move(localizationKey);
  row.Value = std::move(value);
  row.visibility = visibility;
  row.SpecialBackground = specialBackground;
  row.SpecialSymbol = std::move(specialSymbol);
  return row;
}

// An int32_t argument would convert to float and land in this overload, losing digits beyond the
// seventh; integer rows pass std::to_string to reach the text overload.
InfoParameterData InfoParameterData::GetInfoParameterData(std::string localizationKey, float value,
                                                          ParameterVisibility visibility, bool specialBackground,
                                                          std::string specialSymbol) {
  return GetInfoParameterData(std::move(localizationKey), FormatNumber(value), visibility, specialBackground,
                              std::move(specialSymbol));
}

// Seven digits hide the noise of single precision, so 6.7f prints as 6.7. From ten million up the
// format turns to an exponent: 12345678 prints as 1.234568e+07.
std::string InfoParameterData::FormatNumber(float value) { return fmt::format("{:.7g}", value); }

std::vector<InfoParameterData> InfoParameterData::GetUpgradeInfo(const std::string& prefabName, int32_t level,
                                                                 PrizeType type) {
  switch (type) {
    case PrizeType::GUN: return WeaponRows(prefabName, level);
    case PrizeType::ARMOR: return ArmorRows(prefabName, level);
    case PrizeType::GRENADE:
    case PrizeType::HEALTH: return ConsumableRows(prefabName, level, type);
    default:
      // No kind but these has rows (the upgrade menu asks only for them): nothing to show.
      platform::Log::Warning("Апгрейд для типа {} не предусмотрен", EnumNames<PrizeType>::Name(type));
      return {};
  }
}
