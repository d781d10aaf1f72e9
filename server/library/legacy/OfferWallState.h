#pragma once
// How far an offer-wall reward has come (one byte).
#include <cstdint>

namespace Vantor::Legacy::OfferWalls {

enum class OfferWallState : uint8_t { Created = 1, Completed = 2, Received = 3 };

}  // namespace Vantor::Legacy::OfferWalls
