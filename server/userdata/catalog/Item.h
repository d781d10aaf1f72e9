#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gamedata/GameDataRecord.h"
#include "server/userdata/catalog/AloneParameter.h"

namespace Data::Core {

// The base of every item record: its key ("Weapon_23") and its 16-bit id, the number used
// on the wire and for lookups by id. Records are filled once by their table and read-only
// afterwards.
class Item {
 public:
  virtual ~Item() = default;

  // Sets the key, reads the id from the table's id field and then every declared parameter
  // of record `key` of the program's store (defaults when there is no such record).
  void Init(std::string_view key, std::string_view idField);
  // The same for a record the caller already holds: the table walks its schema's records.
  void Init(const platform::GameDataRecord& record, std::string_view idField);

  std::string Key;
  Parameters::AloneParameter<int16_t> Id{""};

 protected:
  // Reads the declared parameters in declaration order; a record type extends it and calls
  // its base's first. `record` is null for a key the store does not hold.
  virtual void Read(const platform::GameDataRecord* record) { (void)record; }

 private:
  void Init(std::string_view key, const platform::GameDataRecord* record, std::string_view idField);
};

}  // namespace Data::Core
