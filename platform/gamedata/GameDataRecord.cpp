#include "platform/gamedata/GameDataRecord.h"

#include "platform/data/NumberText.h"

namespace platform {

std::optional<std::string_view> GameDataRecord::Find(std::string_view name) const {
  if (name == SchemaField) return schema_;
  for (const GameDataField& field : fields_) {
    if (field.name == name) return field.value;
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
