/*
 * Declares a grenade's catalog record: each field is built with the name of the game-data field it
 * reads, and Read fills them all when Item::Init calls it, after the key and id are set.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/userdata/catalog/LevelParameter.h"
#include "server/storage.h"

namespace Data::Items::Consumables {

// A grenade ("Grenades").
class GrenadeItem : public Core::Item {
 public:
  Parameters::LevelParameter<float> Damage{storage::GDE::DAMAGE};
  Parameters::LevelParameter<float> Rapid{storage::GDE::RAPID};
  // Unlike the two lists above, this and the fields below hold one value for every level.
  Parameters::AloneParameter<float> RapidDamage{"RapidDamage"};
  Parameters::AloneParameter<float> WaitTime{"WaitTime"};
  Parameters::AloneParameter<std::string> LocalizationKey{storage::GDE::LOCALIZATION_KEY};
  Parameters::AloneParameter<int32_t> LevelToOpen{storage::GDE::LEVEL_TO_OPEN};
  Parameters::AloneParameter<int32_t> Slot{storage::GDE::SLOT};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Consumables
