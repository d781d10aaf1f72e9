/*
 * Holds parsed records behind one owned contents object and answers lookups by key, by schema and
 * in document order. Both Parse overloads lead to ParseGameDataDocument, whose contents the new
 * store takes over. Record pointers and spans handed out point into those contents, so they end
 * when the store is assigned to or destroyed. The program-wide store is a single static object
 * that loading and resetting replace by move assignment.
 */
#include "platform/gamedata/GameDataStore.h"

#include "platform/data/Bytes.h"
#include "platform/gamedata/GameDataContents.h"
#include "platform/gamedata/GameDataParser.h"
#include "platform/log/Log.h"

namespace platform {

DataResult<GameDataStore> GameDataStore::Parse(LargeBytes document) {
  auto contents = ParseGameDataDocument(std::move(document));
  if (!contents) return DataResult<GameDataStore>::Failure(contents.Error());
  return DataResult<GameDataStore>::Success(GameDataStore(std::move(contents).Value()));
}

DataResult<GameDataStore> GameDataStore::Parse(std::string_view document) {
  return Parse(LargeBytes::CopyOf(AsBytes(document)));
}

GameDataStore::GameDataStore() : contents_(std::make_unique<GameDataContents>()) {}
GameDataStore::GameDataStore(std::unique_ptr<GameDataContents> contents) : contents_(std::move(contents)) {}
GameDataStore::~GameDataStore() = default;
GameDataStore::GameDataStore(GameDataStore&& other) noexcept : contents_(std::move(other.contents_)) {
  // Lookups dereference contents_ without a null test, so a moved-from store gets empty contents
  // and stays usable.
  other.contents_ = std::make_unique<GameDataContents>();
}
GameDataStore& GameDataStore::operator=(GameDataStore&& other) noexcept {
  // Without this test a self-move would end with the store's own records replaced by empty
  // contents.
  if (this != &other) {
    contents_ = std::move(other.contents_);
    other.contents_ = std::make_unique<GameDataContents>();
  }
  return *this;
}

const GameDataRecord* GameDataStore::Find(std::string_view key) const {
  uint32_t index = contents_->recordByKey.Find(contents_->records, key);
  return index == GameDataKeyIndex::None ? nullptr : &contents_->records[index];
}

std::span<const GameDataRecord* const> GameDataStore::Records(std::string_view schema) const {
  auto it = contents_->schemaByName.find(schema);
  // Keys relies on this empty span: for an unknown schema its loop runs zero times.
  if (it == contents_->schemaByName.end()) return {};
  return contents_->schemas[it->second].records;
}

std::vector<std::string_view> GameDataStore::Keys(std::string_view schema) const {
  std::vector<std::string_view> keys;
  for (const GameDataRecord* record : Records(schema)) keys.push_back(record->Key());
  return keys;
}

std::span<const GameDataRecord> GameDataStore::AllRecords() const { return contents_->records; }

std::vector<std::string_view> GameDataStore::Schemas() const {
  std::vector<std::string_view> names;
  for (const GameDataSchema& schema : contents_->schemas) names.push_back(schema.name);
  return names;
}

size_t GameDataStore::Size() const { return contents_->records.size(); }

namespace {
GameDataStore& SharedStore() {
  static GameDataStore store;
  return store;
}
}  // namespace

GameDataStore& SharedGameData() { return SharedStore(); }

bool LoadSharedGameData(LargeBytes document) {
  auto store = GameDataStore::Parse(std::move(document));
  if (!store) {
    Log::Error("{}", store.Error());
    return false;
  }
  // Reached only after a successful parse. The store object stays the same, so references from
  // SharedGameData() remain valid, while record pointers taken before do not.
  SharedStore() = std::move(store).Value();
  return true;
}

bool LoadSharedGameData(std::string_view document) {
  return LoadSharedGameData(LargeBytes::CopyOf(AsBytes(document)));
}

void ResetSharedGameData() { SharedStore() = GameDataStore(); }

}  // namespace platform
