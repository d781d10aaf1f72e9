#pragma once
// One prize of the chest history and its weight.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::Chest {

class ChestHistoryRow {
 public:
  uint8_t Id = 0;
  uint8_t Weight = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Id", &ChestHistoryRow::Id),
                      platform::JsonField("Weight", &ChestHistoryRow::Weight)};
  }
};

}  // namespace Vantor::Legacy::Chest
