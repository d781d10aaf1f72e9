#pragma once
// One row of an item's parameter table (caption key, value text, highlight, unit, where it
// shows), and the rows of a gun, an armor piece or a consumable at a level. The details pane
// shows the shop rows; the upgrade menu shows two tables, this level and the next.
#include <cstdint>
#include <string>
#include <vector>

#include "rewards/PrizeType.h"

enum class ParameterVisibility : int32_t { Nowhere = 0, Everywhere = 1, OnlyShop = 2, OnlyUpgrade = 3 };

class InfoParameterData {
 public:
  std::string LocalizationKey;
  std::string Value;
  bool SpecialBackground = false;
  std::string SpecialSymbol;
  ParameterVisibility visibility = ParameterVisibility::Nowhere;

  bool IsAvailableForShop() const {
    return visibility == ParameterVisibility::Everywhere || visibility == ParameterVisibility::OnlyShop;
  }
  bool IsAvailableForUpgrade() const {
    return visibility == ParameterVisibility::Everywhere || visibility == ParameterVisibility::OnlyUpgrade;
  }

  static InfoParameterData GetInfoParameterData(std::string localizationKey, std::string value,
                                                ParameterVisibility visibility, bool specialBackground = false,
                                                std::string specialSymbol = {});
  // The number in the general format of a single-precision number (up to seven significant
  // digits, no grouping).
  static InfoParameterData GetInfoParameterData(std::string localizationKey, float value,
                                                ParameterVisibility visibility, bool specialBackground = false,
                                                std::string specialSymbol = {});
  static std::string FormatNumber(float value);

  // The rows of an item at a level: GUN, ARMOR, GRENADE and HEALTH have rows; any other kind
  // logs a warning and gives none.
  static std::vector<InfoParameterData> GetUpgradeInfo(const std::string& prefabName, int32_t level, PrizeType type);
};
