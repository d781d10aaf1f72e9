#pragma once
// Pictures and titles of prizes. Least form: weapon and armor pictures by their icon folders
// (armor keys without "BR_"), titles from the localisation table.
#include <string>
#include <string_view>

#include "rewards/PrizeType.h"

class PrizeManager {
 public:
  PrizeManager() = delete;

  // The picture's texture name: a forced texture wins; "" for a kind without icons.
  static std::string GetTexture(PrizeType type, std::string_view itemKey, std::string_view forcedTexture = {});
  // The localised text of the key ("BR_" removed from armor keys); the key when it has none.
  static std::string GetLocalizedTitle(PrizeType type, std::string_view itemKey);
};
