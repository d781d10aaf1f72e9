#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peers {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Splits an application/x-www-form-urlencoded text into its fields in order: '+' is a space,
// %XX a byte; a malformed escape stays as written, a field without '=' has an empty value and
// empty segments ("a=1&&b=2") are skipped.
FormFields ParseUrlEncoded(std::string_view text);

}  // namespace peers
