#include "platform/data/Base64.h"

#include <array>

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
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  uint32_t quad = 0;
  int inQuad = 0;    // symbols of the current group of four, padding included
  int padding = 0;   // '=' seen; only more '=' and whitespace may follow
  for (size_t pos = 0; pos < text.size(); ++pos) {
    int8_t code = kDecode[static_cast<uint8_t>(text[pos])];
    if (code == kWhitespace) continue;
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
    if (++inQuad < 4) continue;
    quad <<= 6 * padding;
    out.push_back(static_cast<uint8_t>(quad >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(quad >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(quad));
    quad = 0;
    inQuad = 0;
    if (padding > 0) padding = 3;  // the padded group ends the input
  }
  if (inQuad != 0) return DataResult<Bytes>::Failure("base64: length is not a multiple of four");
  return DataResult<Bytes>::Success(std::move(out));
}

DataResult<std::string> Base64::DecodeText(std::string_view text) {
  auto bytes = Decode(text);
  if (!bytes) return DataResult<std::string>::Failure(bytes.Error());
  return DataResult<std::string>::Success(AsText(bytes.Value()));
}

}  // namespace platform
