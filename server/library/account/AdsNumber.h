#pragma once
// One row of the ads tier list: an ad service and its place in the order.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/AdsServiceType.h"

namespace Vantor::Common::Ads {

class AdsNumber {
 public:
  Enums::AdsServiceType Type{};
  uint8_t Order = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Type", &AdsNumber::Type), platform::JsonField("Order", &AdsNumber::Order)};
  }
};

}  // namespace Vantor::Common::Ads
