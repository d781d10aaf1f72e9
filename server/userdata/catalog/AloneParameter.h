#pragma once
#include <string_view>

#include "core/PropManager.h"
#include "server/userdata/catalog/ValueParameter.h"

namespace Data::Parameters {

// One value of a record's field.
template <typename T>
class AloneParameter : public ValueParameter<T> {
 public:
  using ValueParameter<T>::ValueParameter;

  // Reads the field of record `key`: 0, 0.0 or "none" when it is missing.
  void Init(std::string_view key) { Init(PropManager::FindItem(key)); }
  void Init(const platform::GameDataRecord* record) {
    Value = ValueParameter<T>::Convert(PropManager::GetItemText(record, this->parameterName));
  }

  T Value{};
};

}  // namespace Data::Parameters
