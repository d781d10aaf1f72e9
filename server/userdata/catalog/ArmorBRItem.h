#pragma once
#include "server/userdata/catalog/ArmorItem.h"

namespace Data::Items::Armors {

// A battle-royale armor piece ("BR_Armor").
class ArmorBRItem : public ArmorItem {};

}  // namespace Data::Items::Armors
