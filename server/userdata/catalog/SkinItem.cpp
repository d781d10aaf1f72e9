/*
 * Fills a skin's opening level after the base item's part.
 */
#include "server/userdata/catalog/SkinItem.h"

namespace Data::Items::Customization {

void SkinItem::Read(const platform::GameDataRecord* record) {
  Core::Item::Read(record);
  LevelToOpen.Init(record);
}

}  // namespace Data::Items::Customization
