// Outside bytes on their way to the item catalog: the served file (base64, capped zlib) and
// the document itself, since random input seldom survives base64 and zlib; then the store
// (which must agree with itself whatever it was given) and the catalog built from it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void BuildCatalog(std::string_view document) {
  if (!platform::LoadSharedGameData(document)) return;
  Data::GameData::Init();
  Data::GameData::ResetForTests();
  platform::ResetSharedGameData();
}

void ParseAndRead(std::string_view document) {
  auto store = platform::GameDataStore::Parse(document);
  if (!store) return;
  size_t inSchemas = 0;
  for (std::string_view schema : store->Schemas()) {
    auto keys = store->Keys(schema);
    auto records = store->Records(schema);
    Check(keys.size() == records.size() && !records.empty());
    for (size_t i = 0; i < records.size(); ++i) Check(records[i]->Key() == keys[i] && records[i]->Schema() == schema);
    inSchemas += records.size();
  }
  Check(inSchemas == store->Size());
  for (const platform::GameDataRecord& record : store->AllRecords()) {
    Check(store->Find(record.Key()) == &record);
    Check(record.Find(platform::GameDataRecord::SchemaField) == record.Schema());
    for (const platform::GameDataField& field : record.Fields()) {
      Check(record.Find(field.name) == field.value);
      (void)record.FindInt(field.name);
      (void)record.FindFloat(field.name);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto unpacked = platform::GameDataPackage::Unpack(text, 1 << 20);
  const std::string_view document =
      unpacked ? std::string_view(reinterpret_cast<const char*>(unpacked->data()), unpacked->size()) : text;
  ParseAndRead(document);
  BuildCatalog(document);
  return 0;
}
