#pragma once
#include <string>
#include <string_view>

#include "platform/gamedata/GameDataRecord.h"
#include "server/userdata/catalog/ArmorBonusType.h"
#include "server/storage.h"

namespace Data::Items::Armors {

// The bonus of an armor piece, read from a field holding a kind name, '_' and a number:
// "HP_0.15", "SPEED_0.1", "NONE_0". A missing or malformed field is logged and reads as no
// bonus, so that one bad record costs only its bonus.
class ArmorBonus {
 public:
  // The localisation key of a bonus kind's description: "0682" for HP, "0683" for SPEED,
  // else empty.
  static std::string GetLocalizationKey(ArmorBonusType type);

  void Init(std::string_view key);
  void Init(const platform::GameDataRecord* record);

  std::string_view ParameterName() const { return parameterName; }

  ArmorBonusType Type = ArmorBonusType::NONE;
  float Coefficient = 0.0f;
  std::string LocalizationKey;

 private:
  std::string_view parameterName = storage::GDE::ARMOR_BONUS;
};

}  // namespace Data::Items::Armors
