/*
 * Pins down the byte form of a stored value: one type byte followed by the content. Values are
 * encoded and decoded again to show that both value and type survive, a few encodings are compared
 * byte for byte, and damaged input must decode to nothing. Encoded bytes outlive the program in
 * the database, so a change that breaks the byte test also changes how existing rows are read.
 */
#include "platform/storage/ValueCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(ValueCodec, EveryTypeRoundTripsWithItsType) {
  const StoredValue values[] = {
      StoredValue(std::in_place_type<int32_t>, std::numeric_limits<int32_t>::min()),
      StoredValue(std::in_place_type<int32_t>, -1),
      StoredValue(std::in_place_type<float>, -0.0f),
      StoredValue(std::in_place_type<float>, std::numeric_limits<float>::infinity()),
      StoredValue(std::in_place_type<float>, 1e-40f),  // subnormal
      StoredValue(std::in_place_type<std::string>, ""),
      StoredValue(std::in_place_type<std::string>, std::string("a\0b\xff", 4)),
      StoredValue(std::in_place_type<bool>, false),
      StoredValue(std::in_place_type<bool>, true),
      StoredValue(std::in_place_type<int64_t>, std::numeric_limits<int64_t>::min()),
      StoredValue(std::in_place_type<int64_t>, 0x0123456789abcdefLL),
      StoredValue(std::in_place_type<glm::vec2>, 1920.0f, -1080.5f),
  };
  for (const StoredValue& value : values) {
    auto decoded = ValueCodec::Decode(ValueCodec::Encode(value));
    ASSERT_TRUE(decoded) << "type index " << value.index();
    // Checked before the value so that a changed type is reported as such and not as a puzzling
    // value mismatch.
    EXPECT_EQ(decoded->index(), value.index());
    EXPECT_EQ(*decoded, value) << "type index " << value.index();
  }
  // These two need their own checks. -0.0f equals 0.0f, so the loop above would accept a lost
  // sign, and NaN is not equal to itself, so it could never pass there.
  auto negativeZero = ValueCodec::Decode(ValueCodec::Encode(StoredValue(std::in_place_type<float>, -0.0f)));
  EXPECT_TRUE(std::signbit(std::get<float>(*negativeZero)));
  auto nan = ValueCodec::Decode(ValueCodec::Encode(StoredValue(std::in_place_type<float>, std::nanf(""))));
  EXPECT_TRUE(std::isnan(std::get<float>(*nan)));
}

TEST(ValueCodec, ByteFormIsLittleEndianWithAFixedTypeByte) {
  // Tag 1, then the lowest byte first: 0x01020304 becomes 4, 3, 2, 1. Text has no length field;
  // all bytes after its tag belong to it.
  EXPECT_EQ(ValueCodec::Encode(StoredValue(std::in_place_type<int32_t>, 0x01020304)),
            (std::vector<uint8_t>{1, 4, 3, 2, 1}));
  EXPECT_EQ(ValueCodec::Encode(StoredValue(std::in_place_type<bool>, true)), (std::vector<uint8_t>{4, 1}));
  EXPECT_EQ(ValueCodec::Encode(StoredValue(std::in_place_type<std::string>, "hi")), (std::vector<uint8_t>{3, 'h', 'i'}));
}

TEST(ValueCodec, MalformedBytesAreRefused) {
  // Types of fixed width must match their length exactly, in both directions: an int needs 4 bytes
  // after the tag, so 3 and 5 are refused. Text has no entry here because its length is free. In
  // the last row the four bytes are 1.0f, a valid first half with no second.
  const std::vector<uint8_t> malformed[] = {
      {},                            // nothing
      {0},                           // no such type
      {7, 1, 2, 3, 4},               // no such type
      {0xff},                        // no such type
      {1, 1, 2, 3},                  // int too short
      {1, 1, 2, 3, 4, 5},            // int too long
      {2, 1, 2},                     // float too short
      {4},                           // bool without its byte
      {4, 2},                        // bool neither 0 nor 1
      {4, 1, 0},                     // bool too long
      {5, 1, 2, 3, 4, 5, 6, 7},      // long too short
      {6, 0, 0, 128, 63},            // vector with one float
  };
  for (const auto& bytes : malformed) EXPECT_FALSE(ValueCodec::Decode(bytes)) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace platform
