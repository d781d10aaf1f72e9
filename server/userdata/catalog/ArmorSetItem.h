#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "combat/Perk.h"
#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/EnumParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/storage.h"

namespace Data::Items::Armors {

// An armor set ("ArmorSets", keyed by the set name): its title, its armor perk and the
// number of worn pieces that give the half and the full bonus.
class ArmorSetItem : public Core::Item {
 public:
  Parameters::AloneParameter<std::string> LocKey{"LocKey"};
  Parameters::EnumParameter<Perk::Type> PerkType{storage::GDE::PERK};
  Parameters::AloneParameter<int32_t> BonusHalf{"BonusHalf"};
  Parameters::AloneParameter<int32_t> BonusFull{"BonusFull"};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Armors
