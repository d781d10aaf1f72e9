#pragma once
#include <string_view>

namespace Data::Core {

// One declared field of an item record: knows the game-data field it reads. The name is one
// of the program's field-name constants, kept as a view: the catalog makes thousands of
// records at start-up and none of them copies a name.
class Parameter {
 public:
  explicit constexpr Parameter(std::string_view parameterName) : parameterName(parameterName) {}

  std::string_view ParameterName() const { return parameterName; }

 protected:
  std::string_view parameterName;
};

}  // namespace Data::Core
