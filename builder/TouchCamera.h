#pragma once
// The builder's camera on its rig: one finger (or the held mouse button) pans the rig over the
// map, two fingers (or the wheel) move the camera along its view, and the terrain palette flies
// it to a fixed overview and back. A press on a block blocks the pan for that finger; a zoom
// cancels any held or selected block. Main thread only.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class Camera;
}

class TouchCamera : public platform::Component {
 public:
  static constexpr float kPanLimit = 80.0f;
  static inline platform::Ref<TouchCamera> instance;

  platform::Ref<platform::Camera> myCamera;
  std::optional<glm::vec2> oldTouchPositions[2];
  glm::vec2 oldTouchVector{0.0f};
  float oldTouchDistance = 0.0f;
  glm::vec3 startPos{0.0f};
  glm::vec3 finishPos{0.0f};
  bool isBlockPan = false;
  int currentTouchID = 0;
  float coefScale = 5.0f;
  glm::vec3 terrainPos{40.0f, 25.0f, -50.0f};
  glm::vec3 terrainRot{13.0f, -40.0f, 0.0f};
  glm::vec3 lastPos{0.0f};
  glm::vec3 lastRot{0.0f};
  float topCameraPos = 50.0f;
  float bottomCameraPos = 5.0f;
  bool inTerrainMode = false;

  void BlockPan(int touchId);
  void TerrainMode(bool state);

  // The pan's speed factor at a camera height: 1 at 10 m and below, 5 at 50 m and above.
  static float PanFactor(float height);
  // The rig's world position kept within +-80 m in x and z.
  static glm::vec3 ClampRig(const glm::vec3& position);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Pan(const glm::vec2& pointer);
  float PinchValue();
  void Zoom(float amount);
  platform::Task ZoomTask();
  platform::Task Fly(glm::vec3 fromPos, glm::vec3 fromRot, glm::vec3 toPos, glm::vec3 toRot, bool leaving);
  platform::TaskHandle zoomTask_;
};
