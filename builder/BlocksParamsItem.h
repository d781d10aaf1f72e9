#pragma once
// One build element's game-data parameters. Least form until the builder is built: only the
// element's id, which the block inventory reads.
#include <cstdint>

namespace DidArere {

class BlocksParamsItem {
 public:
  int32_t id = 0;
};

}  // namespace DidArere
