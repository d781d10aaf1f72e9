#pragma once
// The offer-wall provider (one byte).
#include <cstdint>

namespace Vantor::Legacy::OfferWalls {

enum class OfferWallType : uint8_t { None = 0, IronSource = 1, Fyber = 2, Tapjoy = 3, Tovrin = 4 };

}  // namespace Vantor::Legacy::OfferWalls
