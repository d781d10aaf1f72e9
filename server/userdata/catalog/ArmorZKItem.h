#pragma once
#include <cstdint>
#include <string_view>

#include "server/userdata/catalog/ArmorItem.h"

namespace Data::Items::Armors {

// A main-game armor piece ("Armor"): adds the player level that opens it.
class ArmorZKItem : public ArmorItem {
 public:
  Parameters::AloneParameter<int32_t> LevelToOpen{storage::GDE::LEVEL_TO_OPEN};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Armors
