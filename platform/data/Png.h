#pragma once
#include <cstdint>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/DataResult.h"

namespace platform {

// RGBA8 pixels, rows top first, width * height * 4 bytes.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

class Png {
 public:
  static constexpr int64_t DefaultMaxPixels = 4096 * 4096;

  // Fails when the pixel buffer does not match the size or the size is not positive.
  static DataResult<Bytes> Encode(const RgbaImage& image);
  // Any colour type is converted to RGBA8. Images of more than maxPixels are refused before
  // their pixels are allocated.
  static DataResult<RgbaImage> Decode(ByteView png, int64_t maxPixels = DefaultMaxPixels);
};

}  // namespace platform
