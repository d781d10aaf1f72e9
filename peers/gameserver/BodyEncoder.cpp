#include "peers/gameserver/BodyEncoder.h"

#include <zlib.h>

namespace peers {

std::optional<std::string> EncodeBody(std::string_view body, BodyEncoding encoding) {
  if (encoding == BodyEncoding::Identity) return std::string(body);
  // windowBits 15 is a zlib stream; +16 makes zlib write a gzip wrapper instead.
  int windowBits = encoding == BodyEncoding::Gzip ? 15 + 16 : 15;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::nullopt;
  std::string out(deflateBound(&stream, static_cast<uLong>(body.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return out;
}

const char* ContentEncodingName(BodyEncoding encoding) {
  switch (encoding) {
    case BodyEncoding::Gzip: return "gzip";
    case BodyEncoding::Deflate: return "deflate";
    case BodyEncoding::Identity: break;
  }
  return "";
}

}  // namespace peers
