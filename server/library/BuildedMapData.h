#pragma once
// A map a player built in the block editor: the placed blocks and special points and the
// map's settings. Its JSON form (members in this order, these exact names) is shared by the
// stored map, the map cache and the rooms that play it.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/JsonField.h"
#include "server/library/ProductPosition.h"
#include "server/library/SpecialPosition.h"

namespace Vantor::Legacy::DidArere {

class BuildedMapData {
 public:
  std::vector<ProductPosition> products;
  std::vector<SpecialPosition> spec;
  int32_t idMap = 0;
  int32_t terrain = 0;
  int32_t envir = 0;
  int32_t sky = 0;
  int32_t material = 0;
  int32_t finish = 0;  // 1 when finished; any other number is unfinished
  std::string mapName;

  bool IsFinished() const { return finish == 1; }
  void SetIsFinished(bool finished) { finish = finished ? 1 : 0; }

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("products", &BuildedMapData::products),
                      platform::JsonField("spec", &BuildedMapData::spec),
                      platform::JsonField("idMap", &BuildedMapData::idMap),
                      platform::JsonField("terrain", &BuildedMapData::terrain),
                      platform::JsonField("envir", &BuildedMapData::envir),
                      platform::JsonField("sky", &BuildedMapData::sky),
                      platform::JsonField("material", &BuildedMapData::material),
                      platform::JsonField("finish", &BuildedMapData::finish),
                      platform::JsonField("mapName", &BuildedMapData::mapName)};
  }
};

}  // namespace Vantor::Legacy::DidArere
