#pragma once
#include <string>
#include <string_view>

namespace platform {

// The standard reason phrase of an HTTP status ("Not Found" for 404), "Unknown Status" otherwise.
std::string_view HttpReasonPhrase(long status);

// The error text of an HTTP error status, e.g. "HTTP/1.1 404 Not Found": callers look for the
// number in it (a "404" ends some retry loops).
std::string HttpStatusError(long status);

}  // namespace platform
