#pragma once
// The worn armor pieces by slot; null for an empty slot.
#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::Armors {

class UserArmorUsed {
 public:
  std::optional<int16_t> ArmsId;
  std::optional<int16_t> HeadId;
  std::optional<int16_t> BodyId;
  std::optional<int16_t> LegsId;

  static constexpr auto JsonFields() {
    return std::tuple{
        platform::JsonField("ArmsId", &UserArmorUsed::ArmsId), platform::JsonField("HeadId", &UserArmorUsed::HeadId),
        platform::JsonField("BodyId", &UserArmorUsed::BodyId), platform::JsonField("LegsId", &UserArmorUsed::LegsId)};
  }
};

}  // namespace Vantor::Legacy::Armors
