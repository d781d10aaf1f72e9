#pragma once
#include <string_view>
#include <type_traits>

#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "server/userdata/catalog/Parameter.h"

namespace Data::Parameters {

// An enumeration value named by a record's field, letter case included, or spelt as one of
// its numbers. Any other text, "none" (a missing field) among them, gives the value 0.
template <typename E>
  requires std::is_enum_v<E>
class EnumParameter : public Core::Parameter {
 public:
  using Core::Parameter::Parameter;

  void Init(std::string_view key) { Init(PropManager::FindItem(key)); }
  void Init(const platform::GameDataRecord* record) {
    Value = EnumNames<E>::Parse(PropManager::GetItemText(record, parameterName), false).value_or(E{});
  }

  E Value{};
};

}  // namespace Data::Parameters
