/*
 * Fills a health pack's fields from one game-data record, the base item's part first.
 */
#include "server/userdata/catalog/HealthItem.h"

namespace Data::Items::Consumables {

void HealthItem::Read(const platform::GameDataRecord* record) {
  Core::Item::Read(record);
  IncreaseHealth.Init(record);
  IncreaseArmor.Init(record);
  WaitTime.Init(record);
  LevelToOpen.Init(record);
  Slot.Init(record);
}

}  // namespace Data::Items::Consumables
