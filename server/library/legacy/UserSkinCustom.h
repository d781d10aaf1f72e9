#pragma once
// An owned custom skin with its content.
#include <string>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/legacy/UserSkin.h"

namespace Vantor::Legacy::Skins {

class UserSkinCustom : public UserSkin {
 public:
  std::string Data;

  static constexpr auto JsonFields() {
    return std::tuple_cat(UserSkin::JsonFields(), std::tuple{platform::JsonField("Data", &UserSkinCustom::Data)});
  }
};

}  // namespace Vantor::Legacy::Skins
