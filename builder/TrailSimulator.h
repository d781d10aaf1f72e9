#pragma once
// A line trail behind a moving object: points dropped at intervals of time or distance,
// each drifting and living a while, drawn oldest first up to the object. Before the line is
// first shown the trail builds up to its full length at once. Unscaled time.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class LineRenderer;
}

class TrailSimulator : public platform::Component {
 public:
  struct LRPoint {
    glm::vec3 pos{0.0f};
    float life = 0.0f;
  };
  // The build-up before the first showing repeats at most this often in one frame.
  static constexpr int MaxCatchUpPasses = 1000;

  platform::Ref<platform::LineRenderer> lineRenderer;
  float startLife = 0.7f;
  float spawnTimeInterval = 0.05f;
  float spwnDistInterval = 0.1f;
  glm::vec3 force{0.0f};
  glm::vec3 latPosP{0.0f};
  float nexTime = 0.0f;
  std::vector<LRPoint> pointsP;

 protected:
  void OnEnable() override;

 private:
  platform::Task Trail();
  // One pass of the trail; true when the line came on.
  bool Pass(float now, float dt);
};
