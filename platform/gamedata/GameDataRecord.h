#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// One named field of a record. A per-level value holds one line per level, level 1 first,
// separated by '\n'.
struct GameDataField {
  std::string_view name;
  std::string_view value;
};

// A record of the store. Its texts point into the store's document: valid while the store
// that handed the record out lives and is not reloaded.
class GameDataRecord {
 public:
  // The field every record answers with its schema's name; documents cannot define it.
  static constexpr std::string_view SchemaField = "_schema";

  GameDataRecord(std::string_view schema, std::string_view key, std::span<const GameDataField> fields)
      : schema_(schema), key_(key), fields_(fields) {}

  std::string_view Schema() const { return schema_; }
  std::string_view Key() const { return key_; }
  // The document's fields in document order (the schema field is not among them).
  std::span<const GameDataField> Fields() const { return fields_; }

  // The text of a field, compared byte for byte (case-sensitive, any UTF-8); nothing when the
  // record has no such field. SchemaField gives Schema().
  std::optional<std::string_view> Find(std::string_view name) const;
  // The field read as a number with the invariant culture; nothing when the field is missing
  // or does not convert.
  std::optional<int32_t> FindInt(std::string_view name) const;
  std::optional<float> FindFloat(std::string_view name) const;

 private:
  std::string_view schema_;
  std::string_view key_;
  std::span<const GameDataField> fields_;
};

}  // namespace platform
