#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "server/userdata/catalog/Parameter.h"

namespace Data::Parameters {

// A parameter whose field text converts to T with the invariant culture: integers are an
// optional sign and digits, floats also take '.' and an exponent. A text that does not
// convert (or does not fit T, such as 40000 for a 16-bit id) gives T's zero value; a text
// converts to itself, so a missing field gives "none".
template <typename T>
class ValueParameter : public Core::Parameter {
 public:
  using Core::Parameter::Parameter;

  static T Convert(std::string_view text);
};

template <>
int16_t ValueParameter<int16_t>::Convert(std::string_view text);
template <>
int32_t ValueParameter<int32_t>::Convert(std::string_view text);
template <>
float ValueParameter<float>::Convert(std::string_view text);
template <>
std::string ValueParameter<std::string>::Convert(std::string_view text);

}  // namespace Data::Parameters
