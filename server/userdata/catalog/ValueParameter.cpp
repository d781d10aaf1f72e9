#include "server/userdata/catalog/ValueParameter.h"

#include <limits>

#include "platform/data/NumberText.h"

namespace Data::Parameters {

namespace {
// The text of every missing field: no number, and by far the commonest text that is none, so
// it is told apart before the full parse.
bool IsMissing(std::string_view text) { return text == "none"; }
}  // namespace

template <>
int16_t ValueParameter<int16_t>::Convert(std::string_view text) {
  if (int32_t value = 0; platform::NumberText::ParseShort(text, value)) {
    return value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max() ? 0 : static_cast<int16_t>(value);
  }
  if (IsMissing(text)) return 0;
  std::optional<int32_t> value = platform::NumberText::ParseInt(text);
  if (!value || *value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(*value);
}

template <>
int32_t ValueParameter<int32_t>::Convert(std::string_view text) {
  if (int32_t value = 0; platform::NumberText::ParseShort(text, value)) return value;
  if (IsMissing(text)) return 0;
  return platform::NumberText::ParseInt(text).value_or(0);
}

// The type's own converter takes no group separators ("1,5" does not convert).
template <>
float ValueParameter<float>::Convert(std::string_view text) {
  if (float value = 0; platform::NumberText::ParseShort(text, value)) return value;
  if (IsMissing(text)) return 0.0f;
  return platform::NumberText::ParseFloat(text, false).value_or(0.0f);
}

template <>
std::string ValueParameter<std::string>::Convert(std::string_view text) {
  return std::string(text);
}

}  // namespace Data::Parameters
