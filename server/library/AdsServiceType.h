#pragma once
// An ad service of the ads tier list (one byte). Res1..Res4 are reserved places.
#include <cstdint>

namespace Vantor::Enums {

enum class AdsServiceType : uint8_t {
  EngineAds = 1,  // the ad service of the game engine's maker
  Admob = 2,
  Yandex = 3,
  Res1 = 4,
  Res2 = 5,
  Res3 = 6,
  Res4 = 7,
};

}  // namespace Vantor::Enums
