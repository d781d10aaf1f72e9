/*
 * Fills a suit's name, opening level and rank after the base item's part.
 */
#include "server/userdata/catalog/SuitItem.h"

namespace Data::Items::Customization {

void SuitItem::Read(const platform::GameDataRecord* record) {
  Core::Item::Read(record);
  Name.Init(record);
  LevelToOpen.Init(record);
  Rank.Init(record);
}

}  // namespace Data::Items::Customization
