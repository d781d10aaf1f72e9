#pragma once
#include <string>
#include <string_view>

namespace Data::Core {

// One declared field of an item record: knows the game-data field it reads.
class Parameter {
 public:
  explicit Parameter(std::string_view parameterName) : parameterName(parameterName) {}

  const std::string& ParameterName() const { return parameterName; }

 protected:
  std::string parameterName;
};

}  // namespace Data::Core
