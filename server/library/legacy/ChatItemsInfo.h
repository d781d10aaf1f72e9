#pragma once
// The owned chat decorations and the chosen text style.
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::ChatItems {

class ChatItemsInfo {
 public:
  std::vector<uint8_t> Items;
  uint8_t TextId = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Items", &ChatItemsInfo::Items),
                      platform::JsonField("TextId", &ChatItemsInfo::TextId)};
  }
};

}  // namespace Vantor::Legacy::ChatItems
