#pragma once
// The capture-point map's own objects: the totem, the circle, the colours of the holder.
// Created with the map in a capture-point match; its creation on the master client makes
// the networked CapturePointSync. The HUD panel switches the totem's colours.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Animator;
class GameObject;
class Renderer;
class Transform;
struct Material;
}  // namespace platform

class SceneStuff : public platform::Component {
 public:
  enum class TotemState { free = 0, red = 1, blue = 2 };
  // The animated circle grows toward this scale.
  struct ScaleTween {
    platform::Ref<platform::Transform> target;
    glm::vec3 to{1.0f};
  };

  static constexpr const char* SYNC_OBJECT_NAME = "CapturePointSync";
  static constexpr float DEFAULT_CAPTURE_RADIUS = 6.5f;
  static constexpr float DEFAULT_CIRCLE_RADIUS = 1.6f;

  static inline SceneStuff* instance = nullptr;

  float captureRadius = DEFAULT_CAPTURE_RADIUS;
  platform::Ref<platform::Transform> totem;
  platform::Ref<platform::Animator> totemAnim;
  std::shared_ptr<platform::Material> materialFree;
  std::shared_ptr<platform::Material> materialRed;
  std::shared_ptr<platform::Material> materialBlue;
  std::vector<platform::Ref<platform::GameObject>> thingsToOff;
  std::vector<platform::Ref<platform::Renderer>> thingsToSetColoredMaterial;
  platform::Ref<platform::Transform> circleStatic;
  ScaleTween circleAnimated;
  TotemState totemState = TotemState::free;

  // reverseColors: a team-2 player sees his own side in blue.
  void ChangeTotemState(TotemState newState, bool reverseColors);
  static const char* TriggerName(TotemState state);
  static void ResetForTests() { instance = nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
