#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "peers/gameserver/Behaviour.h"

namespace peers {

// The body as sent under `encoding`: gzip (RFC 1952) or deflate (the zlib stream of RFC 1950,
// which is what HTTP's "deflate" means). None when zlib fails.
std::optional<std::string> EncodeBody(std::string_view body, BodyEncoding encoding);

// The Content-Encoding header value for `encoding`; empty for Identity.
const char* ContentEncodingName(BodyEncoding encoding);

}  // namespace peers
