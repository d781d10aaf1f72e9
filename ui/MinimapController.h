#pragma once
// The HUD's minimap. Least form until the HUD is built: it knows whether the full map shows.
#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace BattleRoyale {
struct ZoneCycles;
}

class MinimapController : public platform::Component {
 public:
  // The minimap of the open scene; empty when the scene has none.
  static platform::Ref<MinimapController> Instance() { return instance; }

  bool isFullMap = false;
  // Only battle royale has a full map to switch to.
  void SwichSizeMap();

  // The map's extent along world x and z.
  glm::vec2 mapSize{1000.0f, 1000.0f};
  glm::vec2 GetMapSize() const { return mapSize; }
  // The storm's rings; the drawing comes with the minimap, until then the last fraction is kept.
  float stormFraction = 0.0f;
  void UpdateStormCircles(const BattleRoyale::ZoneCycles&, const BattleRoyale::ZoneCycles&, float fraction) {
    stormFraction = fraction;
  }
  void PaintRings() {}

 protected:
  void Awake() override { instance = platform::Ref<MinimapController>(this); }

 private:
  static inline platform::Ref<MinimapController> instance;
};
