/*
 * Fills a custom skin's opening level after the base item's part.
 */
#include "server/userdata/catalog/SkinCustomItem.h"

namespace Data::Items::Customization {

void SkinCustomItem::Read(const platform::GameDataRecord* record) {
  Core::Item::Read(record);
  LevelToOpen.Init(record);
}

}  // namespace Data::Items::Customization
