#pragma once
// The catalog of build elements, read once per run from the game data's "BuildElements"
// schema in the store's key order. A key that is not "BuildElement_<number>" or whose "Set"
// is not WOOD, STONE or CITY stops the reading there (logged): the elements read so far stay.
// Main thread only; reset by the builder module.
#include <cstdint>
#include <optional>
#include <vector>

#include "builder/BlocksParamsItem.h"

namespace DidArere {

class BlocksParamsData {
 public:
  BlocksParamsData() = delete;

  static const std::vector<BlocksParamsItem>& Items();
  // The first element with the id; null when none.
  static const BlocksParamsItem* GetItem(int32_t id);
  // The element whose key is the name; null when none.
  static const BlocksParamsItem* GetItemByKey(std::string_view key);

  static void ResetForTests() { items_.reset(); }

 private:
  static inline std::optional<std::vector<BlocksParamsItem>> items_;
};

}  // namespace DidArere
