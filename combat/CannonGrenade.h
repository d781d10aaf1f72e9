#pragma once
// The cannon grenade. Its VectorData travels in remote calls as a custom value type.
#include <cstdint>
#include <vector>

class CannonGrenade {
 public:
  static constexpr uint8_t VectorDataTypeCode = 98;

  struct VectorData {
    float x = 0;
    float y = 0;
    float z = 0;
  };

  // Three big-endian 32-bit floats.
  static std::vector<uint8_t> Serialize(const VectorData& data);
  // A buffer of the wrong length gives the zero vector.
  static VectorData Deserialize(const std::vector<uint8_t>& bytes);
};
