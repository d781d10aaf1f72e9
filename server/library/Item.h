#pragma once
// The base of the inventory rows: a 16-bit legacy item id. Least form until the profile and
// inventory records are built; they extend it in place.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Common {

class Item {
 public:
  int16_t Id = 0;

  static constexpr auto JsonFields() { return std::tuple{platform::JsonField("Id", &Item::Id)}; }
};

}  // namespace Vantor::Common
