#pragma once
// One build element of the game data's "BuildElements" schema: its key, id, hit points,
// category (0: an in-match element, never used up), in-match slot, price and set.
#include <cstdint>
#include <memory>
#include <string>

#include "shop/Price.h"

namespace platform {
class Texture;
}

namespace DidArere {

enum class BuildElementSet : uint8_t { WOOD = 0, STONE = 1, CITY = 2 };

class BlocksParamsItem {
 public:
  int32_t id = 0;
  std::string key;
  int32_t hp = 0;
  int32_t category = 0;
  int32_t slot = 0;
  Price price;
  BuildElementSet set = BuildElementSet::WOOD;

  // The icon "BuildElement_<id>" of the group "building_icons"; null when there is none.
  std::shared_ptr<platform::Texture> GetTexture() const;
  bool IsInfiniteCount() const;
};

}  // namespace DidArere
