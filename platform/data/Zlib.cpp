#include "platform/data/Zlib.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include <fmt/format.h>
#include <libdeflate.h>
#include <zlib.h>

#include "platform/data/HugePages.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// zlib counts in uInt: feed large buffers in slices.
constexpr size_t kSlice = UINT_MAX / 2;
constexpr size_t kChunk = 64 * 1024;
// Output bytes guessed per stream byte before inflating.
constexpr size_t kExpectedRatio = 8;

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
  auto inflated = DecompressInPlace(input, maxSize);
  if (!inflated) return DataResult<Bytes>::Failure(inflated.Error());
  const LargeBytes& room = inflated.Value();
  Bytes output;
  output.reserve(room.size());
  AdviseHugePages(output.data(), room.size());
  output.assign(room.begin(), room.end());
  return DataResult<Bytes>::Success(std::move(output));
}

DataResult<LargeBytes> Zlib::DecompressInPlace(ByteView input, size_t maxSize) {
  using Result = DataResult<LargeBytes>;
  std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  if (!inflater) return Result::Failure("zlib: no memory for the decompressor");
  // The stream does not carry its size: guess it from the stream's (text deflates to well
  // under a seventh), and inflate again into twice the room only when that is short. Every
  // try stays within the cap; one byte of room at least, so the pointer is never null.
  const size_t guess = input.size() > SIZE_MAX / kExpectedRatio ? SIZE_MAX : input.size() * kExpectedRatio;
  size_t room = std::min(std::max(guess, kChunk), std::max<size_t>(maxSize, 1));
  LargeBlock buffer;
  for (;;) {
    buffer.reset();  // the short buffer goes before the larger one comes
    buffer = AllocateLargeBlock(room);
    if (!buffer) return Result::Failure(fmt::format("zlib: no memory for {} bytes", room));
    size_t consumed = 0;
    size_t produced = 0;
    const libdeflate_result result = libdeflate_zlib_decompress_ex(inflater.get(), input.data(), input.size(),
                                                                   buffer.get(), room, &consumed, &produced);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
      if (room >= maxSize) break;
      room = room > maxSize / 2 ? maxSize : room * 2;
      continue;
    }
    if (result != LIBDEFLATE_SUCCESS) return Result::Failure("zlib: corrupt or truncated stream");
    if (produced > maxSize) break;
    if (consumed != input.size()) return Result::Failure("zlib: data after the end of the stream");
    return Result::Success(LargeBytes(std::move(buffer), produced));
  }
  return Result::Failure(fmt::format("zlib: output exceeds the cap of {} bytes", maxSize));
}

}  // namespace platform
