#pragma once
#include <string>
#include <string_view>

#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/ConsumableType.h"
#include "server/userdata/catalog/EnumParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/storage.h"

namespace Data::Items::Consumables {

// A consumable ("Consumables"): its kind and the key of the grenade or health record it
// stands for.
class ConsumableItem : public Core::Item {
 public:
  Parameters::EnumParameter<ConsumableType> Type{storage::GDE::CONSUMABLE_TYPE};
  Parameters::AloneParameter<std::string> WeaponKey{storage::GDE::ID_SMALL};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Consumables
