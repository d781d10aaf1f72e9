#pragma once
// An owned suit.
#include "server/library/legacy/UserSkin.h"

namespace Vantor::Legacy::Skins {

class UserSuite : public UserSkin {};

}  // namespace Vantor::Legacy::Skins
