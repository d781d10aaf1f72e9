#pragma once
// Analytics codes of chests opened, by chest kind.
#include <cstdint>

namespace DAL::Analytics {

enum class ChestEvenType : int16_t {
  RareChest = 501,
  EpicChest = 502,
  LegendaryChest = 503,
  RoyalChest = 504,
};

}  // namespace DAL::Analytics
