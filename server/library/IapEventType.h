#pragma once
// Analytics codes of in-app purchases (one byte): the first three purchases of a player are
// told apart from the rest.
#include <cstdint>

namespace DAL::Analytics {

enum class IapEventType : uint8_t {
  FirstIAP = 1,
  SecondIAP = 2,
  ThirdIAP = 3,
  SimplePurchase = 4,
};

}  // namespace DAL::Analytics
