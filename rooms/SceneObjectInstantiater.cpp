#include "rooms/SceneObjectInstantiater.h"

namespace {

constexpr size_t kWireSize = 10;

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t GetBigEndian(std::span<const uint8_t> in, size_t offset, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | in[offset + static_cast<size_t>(i)];
  return value;
}

}  // namespace

std::vector<uint8_t> SceneObjectInstantiater::Serialize(const DataForRPC& data) {
  std::vector<uint8_t> out;
  out.reserve(kWireSize);
  PutBigEndian(out, static_cast<uint16_t>(data.IndxOfPlace), 2);
  PutBigEndian(out, static_cast<uint16_t>(data.objID), 2);
  PutBigEndian(out, static_cast<uint32_t>(data.ID), 4);
  PutBigEndian(out, static_cast<uint16_t>(data.type), 2);
  return out;
}

std::optional<SceneObjectInstantiater::DataForRPC> SceneObjectInstantiater::Deserialize(
    std::span<const uint8_t> bytes) {
  if (bytes.size() != kWireSize) return std::nullopt;
  DataForRPC data;
  data.IndxOfPlace = static_cast<int16_t>(GetBigEndian(bytes, 0, 2));
  data.objID = static_cast<int16_t>(GetBigEndian(bytes, 2, 2));
  data.ID = static_cast<int32_t>(GetBigEndian(bytes, 4, 4));
  data.type = static_cast<int16_t>(GetBigEndian(bytes, 8, 2));
  return data;
}
