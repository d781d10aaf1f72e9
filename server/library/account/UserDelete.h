#pragma once
// The id with which the account-deletion request is made.
#include <tuple>

#include "platform/data/Guid.h"
#include "platform/data/JsonField.h"

namespace Vantor::Profiles {

class UserDelete {
 public:
  platform::Guid SystemGuid;

  static constexpr auto JsonFields() { return std::tuple{platform::JsonField("SystemGuid", &UserDelete::SystemGuid)}; }
};

}  // namespace Vantor::Profiles
