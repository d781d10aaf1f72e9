#pragma once
// One quest statistic: the quest and the stars earned in it.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Common::Quests {

class StatQuestInfo {
 public:
  uint8_t Id = 0;
  uint8_t Stars = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Id", &StatQuestInfo::Id), platform::JsonField("Stars", &StatQuestInfo::Stars)};
  }
};

}  // namespace Vantor::Common::Quests
