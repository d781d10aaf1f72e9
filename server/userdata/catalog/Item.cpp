/*
 * Sets up any catalog item: both public ways in end in one private Init, which sets key and id
 * before the virtual Read.
 */
#include "server/userdata/catalog/Item.h"

#include "core/PropManager.h"

namespace Data::Core {

void Item::Init(std::string_view key, std::string_view idField) { Init(key, PropManager::FindItem(key), idField); }

void Item::Init(const platform::GameDataRecord& record, std::string_view idField) {
  Init(record.Key(), &record, idField);
}

void Item::Init(std::string_view key, const platform::GameDataRecord* record, std::string_view idField) {
  Key.assign(key);
  // The id field's name comes from the caller, so the parameter is rebuilt with it before reading.
  Id = Parameters::AloneParameter<int16_t>(idField);
  Id.Init(record);
  Read(record);
}

}  // namespace Data::Core
