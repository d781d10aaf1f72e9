#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace platform {

// One named field of a record. A per-level value holds one line per level, level 1 first,
// separated by '\n'.
struct GameDataField {
  std::string_view name;
  std::string_view value;
};

// Where a field's name and value lie in the store's document, as offsets from its start:
// the store keeps hundreds of thousands of them, at half the size of two views.
struct GameDataFieldPlace {
  uint32_t nameStart;
  uint32_t nameSize;
  uint32_t valueStart;
  uint32_t valueSize;

  std::string_view Name(const char* text) const { return {text + nameStart, nameSize}; }
  std::string_view Value(const char* text) const { return {text + valueStart, valueSize}; }
  GameDataField Read(const char* text) const { return {Name(text), Value(text)}; }
};

// The fields of a record in document order, each read as a GameDataField.
class GameDataFields {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = GameDataField;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = GameDataField;

    Iterator() = default;
    Iterator(const char* text, const GameDataFieldPlace* place) : text_(text), place_(place) {}
    GameDataField operator*() const { return place_->Read(text_); }
    Iterator& operator++() {
      ++place_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++place_;
      return before;
    }
    bool operator==(const Iterator& other) const { return place_ == other.place_; }

   private:
    const char* text_ = nullptr;
    const GameDataFieldPlace* place_ = nullptr;
  };

  GameDataFields(const char* text, const GameDataFieldPlace* places, size_t count)
      : text_(text), places_(places), count_(count) {}

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  GameDataField operator[](size_t index) const { return places_[index].Read(text_); }
  Iterator begin() const { return {text_, places_}; }
  Iterator end() const { return {text_, places_ + count_}; }

 private:
  const char* text_;
  const GameDataFieldPlace* places_;
  size_t count_;
};

// A record of the store. Its texts point into the store's document: valid while the store
// that handed the record out lives and is not reloaded.
class GameDataRecord {
 public:
  // The field every record answers with its schema's name; documents cannot define it.
  static constexpr std::string_view SchemaField = "_schema";

  // `text` is the document the places point into.
  GameDataRecord(std::string_view schema, std::string_view key, const char* text, const GameDataFieldPlace* fields,
                 uint32_t fieldCount)
      : schema_(schema), key_(key), text_(text), fields_(fields), fieldCount_(fieldCount) {}

  std::string_view Schema() const { return schema_; }
  std::string_view Key() const { return key_; }
  // The document's fields in document order (the schema field is not among them).
  GameDataFields Fields() const { return {text_, fields_, fieldCount_}; }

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
  const char* text_;
  const GameDataFieldPlace* fields_;
  uint32_t fieldCount_;
};

}  // namespace platform
