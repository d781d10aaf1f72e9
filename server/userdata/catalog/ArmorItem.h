#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "combat/ArmorSlotType.h"
#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/ArmorBonus.h"
#include "server/userdata/catalog/EnumParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/userdata/catalog/LevelParameter.h"
#include "server/storage.h"

namespace Data::Items::Armors {

// What main-game and battle-royale armor pieces share: armor points per level, the set the
// piece belongs to, its bonus and its body slot (Head for a record without "Type").
class ArmorItem : public Core::Item {
 public:
  Parameters::LevelParameter<int32_t> ArmorPoints{storage::GDE::ARMOR_POINTS};
  Parameters::AloneParameter<std::string> SetName{storage::GDE::ARMOR_SET_NAME};
  ArmorBonus Bonus;
  Parameters::EnumParameter<ArmorSlotType> SlotType{storage::GDE::ARMOR_SLOT_TYPE};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Armors
