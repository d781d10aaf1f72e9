#pragma once
// The source-code name of a dynamic type ("Ns::PlayerController"), for log lines.
#include <string>
#include <typeinfo>

namespace platform {

std::string ReadableTypeName(const std::type_info& type);

}  // namespace platform
