#pragma once
// One row of the player's stock of building blocks: the block number and how many.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/Item.h"

namespace Vantor::Legacy::DidArere {

class UserCraftBlock : public Vantor::Common::Item {
 public:
  int32_t Amount = 0;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Item::JsonFields(), std::tuple{platform::JsonField("Amount", &UserCraftBlock::Amount)});
  }
};

}  // namespace Vantor::Legacy::DidArere
