#pragma once
// Internal: what a parsed document consists of. Only the parser and the store see it.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/HugePages.h"
#include "platform/gamedata/GameDataKeyIndex.h"
#include "platform/gamedata/GameDataRecord.h"

namespace platform {

struct GameDataSchema {
  std::string_view name;
  std::vector<const GameDataRecord*> records;
};

struct GameDataContents {
  LargeBytes text;  // the document; every view below points into it
  std::vector<GameDataFieldPlace> fields;
  std::vector<GameDataRecord> records;
  GameDataKeyIndex recordByKey;
  std::vector<GameDataSchema> schemas;  // in order of their first record
  std::unordered_map<std::string_view, uint32_t> schemaByName;
};

}  // namespace platform
