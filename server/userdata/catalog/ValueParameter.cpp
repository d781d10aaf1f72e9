#include "server/userdata/catalog/ValueParameter.h"

#include <limits>

#include "platform/data/NumberText.h"

namespace Data::Parameters {

template <>
int16_t ValueParameter<int16_t>::Convert(std::string_view text) {
  if (int32_t value = 0; platform::NumberText::ParseShort(text, value)) {
    return value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max() ? 0 : static_cast<int16_t>(value);
  }
  std::optional<int32_t> value = platform::NumberText::ParseInt(text);
  if (!value || *value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(*value);
}

template <>
int32_t ValueParameter<int32_t>::Convert(std::string_view text) {
  if (int32_t value = 0; platform::NumberText::ParseShort(text, value)) return value;
  return platform::NumberText::ParseInt(text).value_or(0);
}

// The type's own converter takes no group separators ("1,5" does not convert).
template <>
float ValueParameter<float>::Convert(std::string_view text) {
  if (float value = 0; platform::NumberText::ParseShort(text, value)) return value;
  return platform::NumberText::ParseFloat(text, false).value_or(0.0f);
}

template <>
std::string ValueParameter<std::string>::Convert(std::string_view text) {
  return std::string(text);
}

}  // namespace Data::Parameters
