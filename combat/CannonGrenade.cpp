#include "combat/CannonGrenade.h"

#include <cstring>

namespace {

void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

float GetFloat(const std::vector<uint8_t>& in, size_t pos) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) bits = (bits << 8) | in[pos + i];
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

std::vector<uint8_t> CannonGrenade::Serialize(const VectorData& data) {
  std::vector<uint8_t> out;
  out.reserve(12);
  PutFloat(out, data.x);
  PutFloat(out, data.y);
  PutFloat(out, data.z);
  return out;
}

CannonGrenade::VectorData CannonGrenade::Deserialize(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 12) return VectorData{};
  return VectorData{GetFloat(bytes, 0), GetFloat(bytes, 4), GetFloat(bytes, 8)};
}
