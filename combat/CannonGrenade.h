#pragma once
// The cannon grenade. Its VectorData travels in remote calls as a custom value type (code 98).
// Least form of the grenade itself until the sticky grenades are built: it keeps the burst a
// copy was told to show.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/projectiles/Grenade.h"

class CannonGrenade : public Grenade {
 public:
  static constexpr uint8_t VectorDataTypeCode = 98;

  struct VectorData {
    float x = 0;
    float y = 0;
    float z = 0;
    glm::vec3 ToVector3() const { return {x, y, z}; }
  };

  // Three big-endian 32-bit floats.
  static std::vector<uint8_t> Serialize(const VectorData& data);
  // A buffer of the wrong length gives the zero vector.
  static VectorData Deserialize(const std::vector<uint8_t>& bytes);

  int16_t angle = 0;
  int bursts = 0;
  glm::vec3 lastBurstStart{0.0f};
  glm::vec3 lastBurstDirection{0.0f};

  // A burst without damage, as the owner's cannonball showed it.
  void CreateArrowsToOther(const VectorData& startPlace, const VectorData& direction, int16_t receivedAngle,
                           int16_t lifeArrow) {
    (void)lifeArrow;
    angle = receivedAngle;
    lastBurstStart = startPlace.ToVector3();
    lastBurstDirection = direction.ToVector3();
    ++bursts;
  }
};
