#include "platform/data/Base64.h"

#include <array>
#include <bit>
#include <cstring>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;
constexpr int8_t kWhitespace = -2;
constexpr int8_t kPad = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<uint8_t>(c)] = kWhitespace;
  table[static_cast<uint8_t>('=')] = kPad;
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

// The decode table once per place in a group of four, each value shifted to its bits of the
// group's 24; anything but a plain symbol sets kNotPlain, so one test of the four entries
// OR-ed together tells a plain group.
constexpr uint32_t kNotPlain = 0x80000000u;
using PlacedTable = std::array<uint32_t, 256>;
constexpr std::array<PlacedTable, 4> MakePlacedTables() {
  std::array<PlacedTable, 4> tables{};
  for (int place = 0; place < 4; ++place) {
    for (int c = 0; c < 256; ++c) {
      const int8_t code = kDecode[static_cast<size_t>(c)];
      tables[place][c] = code < 0 ? kNotPlain : static_cast<uint32_t>(code) << (18 - 6 * place);
    }
  }
  return tables;
}
constexpr auto kPlaced = MakePlacedTables();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = bytes[i] << 16;
    if (rest == 2) n |= bytes[i + 1] << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

DataResult<Bytes> Base64::Decode(std::string_view text) {
  // Every whole group of four symbols gives at most three bytes; one byte more takes the
  // fourth byte of a plain group's word store.
  Bytes out(text.size() / 4 * 3 + 1);
  uint8_t* write = out.data();
  const size_t size = text.size();
  uint32_t quad = 0;
  int inQuad = 0;    // symbols of the current group of four, padding included
  int padding = 0;   // '=' seen; only more '=' and whitespace may follow
  size_t pos = 0;
  while (pos < size) {
    // The common case, runs of four plain symbols starting a group, without the checks
    // below: each group's three bytes are stored as one word, first byte lowest.
    if (inQuad == 0 && padding == 0) {
      for (; pos + 4 <= size; pos += 4, write += 3) {
        const uint32_t n = kPlaced[0][static_cast<uint8_t>(text[pos])] | kPlaced[1][static_cast<uint8_t>(text[pos + 1])] |
                           kPlaced[2][static_cast<uint8_t>(text[pos + 2])] |
                           kPlaced[3][static_cast<uint8_t>(text[pos + 3])];
        if ((n & kNotPlain) != 0) break;
        const uint32_t word = std::endian::native == std::endian::little ? __builtin_bswap32(n) >> 8 : n << 8;
        std::memcpy(write, &word, 4);
      }
      if (pos == size) break;
    }
    int8_t code = kDecode[static_cast<uint8_t>(text[pos])];
    if (code == kWhitespace) {
      ++pos;
      continue;
    }
    if (code == kInvalid) {
      return DataResult<Bytes>::Failure(fmt::format("base64: invalid character at {}", pos));
    }
    if (code == kPad) {
      // "x===" and "====" carry no whole byte.
      if (inQuad < 2) return DataResult<Bytes>::Failure(fmt::format("base64: misplaced '=' at {}", pos));
      ++padding;
    } else if (padding > 0) {
      return DataResult<Bytes>::Failure(fmt::format("base64: data after padding at {}", pos));
    } else {
      quad = (quad << 6) | static_cast<uint32_t>(code);
    }
    ++pos;
    if (++inQuad < 4) continue;
    quad <<= 6 * padding;
    *write++ = static_cast<uint8_t>(quad >> 16);
    if (padding < 2) *write++ = static_cast<uint8_t>(quad >> 8);
    if (padding < 1) *write++ = static_cast<uint8_t>(quad);
    quad = 0;
    inQuad = 0;
    if (padding > 0) padding = 3;  // the padded group ends the input
  }
  if (inQuad != 0) return DataResult<Bytes>::Failure("base64: length is not a multiple of four");
  out.resize(static_cast<size_t>(write - out.data()));
  return DataResult<Bytes>::Success(std::move(out));
}

DataResult<std::string> Base64::DecodeText(std::string_view text) {
  auto bytes = Decode(text);
  if (!bytes) return DataResult<std::string>::Failure(bytes.Error());
  return DataResult<std::string>::Success(AsText(bytes.Value()));
}

}  // namespace platform
