#include "platform/data/Zlib.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <fmt/format.h>
#include <zlib.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

// zlib counts in uInt: feed large buffers in slices.
constexpr size_t kSlice = UINT_MAX / 2;
constexpr size_t kChunk = 64 * 1024;

uInt SliceOf(size_t remaining) { return static_cast<uInt>(std::min(remaining, kSlice)); }

}  // namespace

Bytes Zlib::Compress(ByteView data, int level) {
  if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION) level = Z_DEFAULT_COMPRESSION;
  z_stream stream{};
  if (deflateInit(&stream, level) != Z_OK) {
    Log::Error("zlib: deflateInit failed");
    return {};
  }
  Bytes out(deflateBound(&stream, static_cast<uLong>(std::min<size_t>(data.size(), ULONG_MAX))) + 16);
  size_t inPos = 0;
  size_t outPos = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (outPos == out.size()) out.resize(out.size() * 2);
    stream.next_in = const_cast<Bytef*>(data.data() + inPos);
    stream.avail_in = SliceOf(data.size() - inPos);
    stream.next_out = out.data() + outPos;
    stream.avail_out = SliceOf(out.size() - outPos);
    uInt inBefore = stream.avail_in;
    uInt outBefore = stream.avail_out;
    bool lastInput = data.size() - inPos == stream.avail_in;
    status = deflate(&stream, lastInput ? Z_FINISH : Z_NO_FLUSH);
    inPos += inBefore - stream.avail_in;
    outPos += outBefore - stream.avail_out;
    if (status == Z_STREAM_ERROR) {
      Log::Error("zlib: deflate failed");
      deflateEnd(&stream);
      return {};
    }
  }
  deflateEnd(&stream);
  out.resize(outPos);
  return out;
}

DataResult<Bytes> Zlib::Decompress(ByteView input, size_t maxSize) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return DataResult<Bytes>::Failure("zlib: inflateInit failed");
  // Room for one byte past the cap tells an over-long stream from one of exactly maxSize.
  const size_t limit = maxSize == SIZE_MAX ? SIZE_MAX : maxSize + 1;
  const std::string overCap = fmt::format("zlib: output exceeds the cap of {} bytes", maxSize);
  Bytes out;
  size_t produced = 0;
  size_t consumed = 0;
  std::string error;
  while (true) {
    if (produced == out.size()) {
      if (out.size() >= limit) {
        error = overCap;
        break;
      }
      out.resize(std::min(limit, std::max(out.size() * 2, kChunk)));
    }
    stream.next_in = const_cast<Bytef*>(input.data() + consumed);
    stream.avail_in = SliceOf(input.size() - consumed);
    stream.next_out = out.data() + produced;
    stream.avail_out = SliceOf(out.size() - produced);
    uInt inBefore = stream.avail_in;
    uInt outBefore = stream.avail_out;
    int status = inflate(&stream, Z_NO_FLUSH);
    consumed += inBefore - stream.avail_in;
    produced += outBefore - stream.avail_out;
    if (produced > maxSize) {
      error = overCap;
      break;
    }
    if (status == Z_STREAM_END) break;
    if (status == Z_OK) continue;
    // There is always output room here, so Z_BUF_ERROR means the input ended early; a cut
    // inside a block shows as Z_DATA_ERROR instead.
    if (status == Z_BUF_ERROR) {
      error = "zlib: truncated stream";
    } else {
      error = fmt::format("zlib: corrupt stream ({})", stream.msg ? stream.msg : zError(status));
    }
    break;
  }
  inflateEnd(&stream);
  if (error.empty() && consumed != input.size()) error = "zlib: data after the end of the stream";
  if (!error.empty()) return DataResult<Bytes>::Failure(error);
  out.resize(produced);
  out.shrink_to_fit();
  return DataResult<Bytes>::Success(std::move(out));
}

}  // namespace platform
