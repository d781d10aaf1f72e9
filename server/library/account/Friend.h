#pragma once
// One friend link: the other user's id and the link's state.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/account/FriendshipStatus.h"
#include "server/library/account/IUniqueItem.h"

namespace Vantor::Common::Friends {

class Friend : public IUniqueItem {
 public:
  int64_t Id = 0;
  FriendshipStatus State{};

  int64_t UniqueId() const override { return Id; }

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Id", &Friend::Id), platform::JsonField("State", &Friend::State)};
  }
};

}  // namespace Vantor::Common::Friends
