#include "platform/gamedata/GameDataRecord.h"

#include <cstring>

#include "platform/data/NumberText.h"

namespace platform {

std::optional<std::string_view> GameDataRecord::Find(std::string_view name) const {
  // Documents define no field without a name nor one starting with '_'.
  if (name.empty()) return std::nullopt;
  const char first = name.front();
  if (first == '_') return name == SchemaField ? std::optional(schema_) : std::nullopt;
  // The catalog reads every field of thousands of records: the length and the first byte
  // rule out nearly every other field before a byte compare.
  for (const GameDataField& field : fields_) {
    if (field.name.size() == name.size() && field.name.front() == first &&
        std::memcmp(field.name.data(), name.data(), name.size()) == 0) {
      return field.value;
    }
  }
  return std::nullopt;
}

std::optional<int32_t> GameDataRecord::FindInt(std::string_view name) const {
  auto text = Find(name);
  if (!text) return std::nullopt;
  return NumberText::ParseInt(*text);
}

std::optional<float> GameDataRecord::FindFloat(std::string_view name) const {
  auto text = Find(name);
  if (!text) return std::nullopt;
  return NumberText::ParseFloat(*text);
}

}  // namespace platform
