#pragma once
// The equipped health pack and grenade; null for an empty slot.
#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::Weapons {

class UserConsumableUsed {
 public:
  std::optional<int16_t> MedkitId;
  std::optional<int16_t> GrenadeId;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("MedkitId", &UserConsumableUsed::MedkitId),
                      platform::JsonField("GrenadeId", &UserConsumableUsed::GrenadeId)};
  }
};

}  // namespace Vantor::Legacy::Weapons
