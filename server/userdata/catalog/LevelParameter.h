#pragma once
#include <string_view>

#include "server/userdata/catalog/ArrayParameter.h"

namespace Data::Parameters {

// A per-level value: level 1 is the first line; a level below 1 reads the first line and a
// level beyond the list the last.
template <typename T>
class LevelParameter : public ArrayParameter<T> {
 public:
  explicit LevelParameter(std::string_view parameterName) : ArrayParameter<T>(parameterName, 1) {}
};

}  // namespace Data::Parameters
