#pragma once
// Mode numbers: a negative number is an offline mode; every positive one but 50 is online.
#include <cstdint>

enum class GameMode : int16_t {
  Test = 0,
  None = -10,
  Team_Battle = 4,
  Death_Match = 5,
  Bot_Death_Match = -3,
  Arena = -2,
  Hamster_Invasion = -5,
  Builder_Mode = -6,
  Capture_Point = 6,
  Battle_Royale = 7,
  Tutorial = 50,
};
