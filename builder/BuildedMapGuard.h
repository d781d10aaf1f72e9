#pragma once
// A built map from another player (a room's map from the map cache) is outside input: it is
// refused whole when it holds more than 5,000 blocks or 26 points, and entries are dropped
// that carry a number that is not finite, a block id the catalog does not know, or a point id
// outside 1..5. Dropped entries are logged; the kept ones keep their order (a block's list
// index is its id in the room, so the indices of the others are kept by the caller).
#include <cstddef>
#include <optional>

#include "server/library/BuildedMapData.h"

class BuildedMapGuard {
 public:
  BuildedMapGuard() = delete;

  static constexpr size_t MaxBlocks = 5000;
  static constexpr size_t MaxPoints = 26;
  // The inflated map text from another client at most.
  static constexpr size_t MaxMapBytes = 4 * 1024 * 1024;

  // Nothing when the map is over its caps.
  static bool WithinCaps(const Vantor::Legacy::DidArere::BuildedMapData& map);
  // Whether the entry may be built.
  static bool IsBuildable(const Vantor::Legacy::DidArere::ProductPosition& block);
  static bool IsBuildable(const Vantor::Legacy::DidArere::SpecialPosition& point);
};
