#pragma once
// An ad analytics row. A library value: no operation of this program sends it.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/AdsEventType.h"

namespace DAL::Analytics {

struct AdsLogInfo {
  DAL::Analytics::AdsEventType AdsEventType{};
  int16_t DayNumber = 0;
  uint8_t PlayerLevel = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("AdsEventType", &AdsLogInfo::AdsEventType),
                      platform::JsonField("DayNumber", &AdsLogInfo::DayNumber),
                      platform::JsonField("PlayerLevel", &AdsLogInfo::PlayerLevel)};
  }
};

}  // namespace DAL::Analytics
