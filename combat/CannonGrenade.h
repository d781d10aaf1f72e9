#pragma once
// The cannonball: a sticky grenade that bursts, on its first contact, into a fan of bouncing
// flak arrows and then sticks. The fan is drawn from a fixed seed, anew for every burst, so
// the owner and every other client see the same arrows from one remote call carrying the
// start, direction, spread and arrow life. The spread grows while the ball flies. Its
// VectorData travels in remote calls as a custom value type (code 98).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/projectiles/VelcroGrenade.h"

class CannonGrenade : public VelcroGrenade {
 public:
  static constexpr uint8_t VectorDataTypeCode = 98;
  static constexpr int32_t MAGIC_SEED = 66;
  static constexpr int16_t StartAngle = 60;
  static constexpr int16_t MaxAngle = 270;
  static constexpr int16_t AngleStep = 10;
  static constexpr float AngleStepSeconds = 0.1f;
  static constexpr int MaxArrows = 64;  // a burst never makes more, whatever the model says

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
  // Each component cut toward zero to two decimals, as the burst travels.
  static VectorData Cut(const glm::vec3& v);

  std::string bullet;  // the flak arrow's template
  int32_t numArrows = 0;
  float speedKoeff = 1.0f;
  int16_t angle = StartAngle;

  int bursts = 0;  // bursts made here
  glm::vec3 lastBurstStart{0.0f};
  glm::vec3 lastBurstDirection{0.0f};

  void InitOrigin() override;
  void Crush(const platform::RaycastHit& hit) override;
  void CreateArrows(const glm::vec3& startPos, const glm::vec3& reflectedDirection, bool isMine, float lifeArrow);
  // A burst without damage, as the owner's cannonball showed it; a spread or life out of
  // range (a forged call) makes nothing.
  void CreateArrowsToOther(const VectorData& startPlace, const VectorData& direction, int16_t receivedAngle,
                           int16_t lifeArrow);

  // The heading of an arrow for the unit direction n, the random draw r and the spread.
  static glm::vec3 ArrowHeading(const glm::vec3& direction, const glm::vec3& r, int16_t spread);

 private:
  platform::Task AngleTimer();
  platform::TaskHandle angleTimer_;
};
