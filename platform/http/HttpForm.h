#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A form's fields in the order they are sent; names may repeat.
using HttpField = std::pair<std::string, std::string>;
using HttpForm = std::vector<HttpField>;

// application/x-www-form-urlencoded, fields in order: unreserved bytes (A-Z a-z 0-9 - . _ ~) as
// they are, every other byte (UTF-8 included) as %XX.
std::string EncodeForm(const HttpForm& form);
std::string PercentEncode(std::string_view text);

// "name=value, name=value" for logs, with the value of every field whose name contains "token"
// or "password" (any case) shown as "***".
std::string RedactForm(const HttpForm& form);

}  // namespace platform
