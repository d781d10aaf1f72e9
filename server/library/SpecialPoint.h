#pragma once
// The special points a player can place on a built map.
#include <cstdint>

namespace Vantor::Legacy::DidArere {

enum class SpecialPoint : int32_t {
  BonusPoint = 1,
  Respawn_Blue = 2,
  Respawn_Red = 3,
  Respawn_Deathmatch = 4,
  CapturePoint = 5,
};

}  // namespace Vantor::Legacy::DidArere
