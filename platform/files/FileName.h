#pragma once
#include <string_view>

namespace platform {

// True when `name` can stand as one file name inside a folder and cannot reach outside it:
// not empty, not "." or "..", no '/' or '\\', no NUL, at most 255 bytes (the file system's limit).
bool IsSafeFileName(std::string_view name);

}  // namespace platform
