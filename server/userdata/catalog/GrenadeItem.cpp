/*
 * Fills a grenade's fields from one game-data record, the base item's part first and then in
 * declaration order.
 */
#include "server/userdata/catalog/GrenadeItem.h"

namespace Data::Items::Consumables {

void GrenadeItem::Read(const platform::GameDataRecord* record) {
  Core::Item::Read(record);
  Damage.Init(record);
  Rapid.Init(record);
  RapidDamage.Init(record);
  WaitTime.Init(record);
  LocalizationKey.Init(record);
  LevelToOpen.Init(record);
  Slot.Init(record);
}

}  // namespace Data::Items::Consumables
