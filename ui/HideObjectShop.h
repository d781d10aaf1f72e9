#pragma once
// Shrinks a 3D shop item as it scrolls past a screen edge: full size up to the edge, nothing
// 0.04 screen widths beyond it. The edges are set for a 1:1 screen and widened to the
// actual one on the first start.
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Camera;
}

class HideObjectShop : public platform::Component {
 public:
  enum class State { VISIBLE = 0, HIDING = 1, HIDING2 = 2 };
  static constexpr float Fade = 0.04f;  // screen widths from full size to nothing

  // The camera every item projects through once one has been chosen.
  static inline platform::Ref<platform::Camera> cameraConvert;
  platform::Ref<platform::Camera> defaultCamera;
  float leftEdge = 0.0f;
  float rightEdge = 1.0f;
  float posScreenX = 0.0f;
  State state = State::VISIBLE;
  bool isCreated = false;
  float myScale = 1.0f, scale = 1.0f, offset = 0.0f, offset1 = 0.0f;
  glm::vec3 myPosWorld{0.0f};

  static void ResetForTests() { cameraConvert = {}; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void SetState(State next);
  void Shrink(float visiblePart);
  static platform::Camera* ChooseCamera(platform::Camera* fallback);
};
