#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/storage/ValueCipher.h"
#include "platform/storage/ValueCodec.h"

namespace platform {

class EntryDatabase;

// Typed settings under text keys, as the game's player preferences: reads see every write at
// once (all values live in memory); writes reach the database at the next Save(), all of them
// in one transaction. A key holds one value of one type; a read with another type, or of a
// missing key, gives the caller's default. Main thread only.
//
// A store that is not open (or whose database failed to open) still works, in memory only.
class KeyValueStore {
 public:
  KeyValueStore();
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Loads every value of `file`. With a cipher the values are sealed at rest, and a value
  // that fails to open reads as missing (with a warning). Replaces whatever the store held.
  bool Open(const std::filesystem::path& file, std::optional<ValueCipher> cipher = std::nullopt);
  // Saves, closes the database and forgets every value.
  void Close();
  bool IsPersistent() const { return database_ != nullptr; }

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);
  void SetLong(std::string_view key, int64_t value);
  void SetVector2(std::string_view key, glm::vec2 value);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
  glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue = glm::vec2(0.0f)) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits the writes made since the last Save in one transaction. On failure they stay
  // pending and the next Save tries again. True when nothing is left to write.
  bool Save();

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  template <typename T>
  using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  void Put(std::string_view key, StoredValue value);
  template <typename T>
  T GetAs(std::string_view key, T defaultValue) const;
  void Load();
  bool WritePending();
  std::vector<uint8_t> ToStored(std::string_view key, const StoredValue& value) const;
  std::optional<StoredValue> FromStored(std::string_view key, std::span<const uint8_t> stored) const;

  KeyMap<StoredValue> values_;
  KeySet pending_;          // keys written or deleted since the last Save
  bool pendingDeleteAll_ = false;  // applied before pending_
  bool saveFailing_ = false;       // logs a failing Save once, not every frame
  std::unique_ptr<EntryDatabase> database_;
  std::optional<ValueCipher> cipher_;
};

}  // namespace platform
