/*
 * Declares a health pack's catalog record, whose fields each hold a single value with no levels,
 * and are filled by Read once Item::Init has set the key and id.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/storage.h"

namespace Data::Items::Consumables {

// A health pack ("Health").
class HealthItem : public Core::Item {
 public:
  Parameters::AloneParameter<float> IncreaseHealth{"IncreaseHealth"};
  Parameters::AloneParameter<float> IncreaseArmor{"IncreaseArmor"};
  Parameters::AloneParameter<float> WaitTime{"WaitTime"};
  Parameters::AloneParameter<int32_t> LevelToOpen{storage::GDE::LEVEL_TO_OPEN};
  Parameters::AloneParameter<int32_t> Slot{storage::GDE::SLOT};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Consumables
