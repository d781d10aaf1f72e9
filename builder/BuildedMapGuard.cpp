/*
 * Screens map data before BuilderController builds it online: WithinCaps judges the whole map
 * once, then the IsBuildable overloads judge single entries. The checks only read and log, so
 * skipping a refused entry is left to the caller.
 */
#include "builder/BuildedMapGuard.h"

#include <cmath>

#include "builder/BlocksParamsData.h"
#include "platform/log/Log.h"

namespace {

// One NaN or infinity among the six numbers fails the entry; the size of a finite number is not
// limited here.
bool Finite(const Vantor::Legacy::DidArere::MapPosition& at) {
  return std::isfinite(at.pX) && std::isfinite(at.pY) && std::isfinite(at.pZ) && std::isfinite(at.rX) &&
         std::isfinite(at.rY) && std::isfinite(at.rZ);
}

}  // namespace

bool BuildedMapGuard::WithinCaps(const Vantor::Legacy::DidArere::BuildedMapData& map) {
  // The caps are inclusive: 5000 blocks pass, 5001 refuse the map.
  if (map.products.size() <= MaxBlocks && map.spec.size() <= MaxPoints) return true;
  platform::Log::Warning("BuildedMapGuard: a map of {} blocks and {} points is over its caps; refused",
                         map.products.size(), map.spec.size());
  return false;
}

bool BuildedMapGuard::IsBuildable(const Vantor::Legacy::DidArere::ProductPosition& block) {
  const DidArere::BlocksParamsItem* item = DidArere::BlocksParamsData::GetItem(block.id);
  // The item is tested for null before it is asked for its count. Items with an infinite count are
  // refused as well.
  if (Finite(block) && item && !item->IsInfiniteCount()) return true;
  platform::Log::Warning("BuildedMapGuard: block {} is not built (unknown id or a number that is not finite)", block.id);
  return false;
}

bool BuildedMapGuard::IsBuildable(const Vantor::Legacy::DidArere::SpecialPosition& point) {
  if (Finite(point) && point.id >= 1 && point.id <= 5) return true;
  platform::Log::Warning("BuildedMapGuard: point {} is not built (unknown kind or a number that is not finite)", point.id);
  return false;
}
