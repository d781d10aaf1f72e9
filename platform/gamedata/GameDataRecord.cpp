#include "platform/gamedata/GameDataRecord.h"

#include <span>

#include "platform/data/NumberText.h"

namespace platform {

std::optional<std::string_view> GameDataRecord::Find(std::string_view name) const {
  // Documents define no field without a name nor one starting with '_'.
  if (name.empty()) return std::nullopt;
  const char first = name.front();
  if (first == '_') return name == SchemaField ? std::optional(schema_) : std::nullopt;
  // The catalog reads every field of thousands of records: the length and the first byte
  // rule out nearly every other field, and the short names left are compared in place
  // (a library compare per field read costs more than the compare).
  const size_t size = name.size();
  for (const GameDataFieldPlace& field : std::span(fields_, fieldCount_)) {
    if (field.nameSize != size || text_[field.nameStart] != first) continue;
    const char* const fieldName = text_ + field.nameStart;
    size_t same = 1;
    while (same < size && fieldName[same] == name[same]) ++same;
    if (same == size) return field.Value(text_);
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
