#pragma once
// An owned simple skin.
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/Item.h"

namespace Vantor::Legacy::Skins {

class UserSkin : public Vantor::Common::Item {
 public:
  static constexpr auto JsonFields() { return Item::JsonFields(); }
};

}  // namespace Vantor::Legacy::Skins
