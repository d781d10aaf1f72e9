#pragma once
// A switch on a scene object that turns its effect on or off, or tunes it, by the effects
// quality level: the whole object, a light and its shadows, depth of field, bloom, or the
// camera's far clipping distance. It applies itself whenever it is enabled and on
// UpdateEffects. Every live switch is listed, in creation order. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "core/quality/QualityEffectsController.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class SetupObjectQualityEffects : public platform::Component {
 public:
  enum class Type : int32_t { ActivateObject = 0, LightShadows = 1, DoF = 2, Bloom = 3, OnlyShadows = 4, ClippingFar = 5 };

  // Weak handles: a switch whose object went without its destroy call reads empty.
  static inline std::vector<platform::Ref<SetupObjectQualityEffects>> listSetupObjectQualityEffects;
  // Far clipping per level Low, Medium, Hight, VeryHight; -1: the camera's own distance.
  static inline std::array<float, 4> currentFarValues{-1.0f, -1.0f, -1.0f, -1.0f};

  Type type = Type::ActivateObject;
  // The lowest level at which the effect is on.
  QualityEffectsController::QualityLevel workQuality = QualityEffectsController::QualityLevel::Low;
  // The ambient sky colour saved by a light switch; all zero: nothing saved.
  glm::vec4 startSkyColor{0.0f};
  // The camera's own far clipping distance, saved at creation.
  float startFarValue = 0.0f;

  // Applies every active and enabled switch again.
  static void UpdateEffects();

  static void ResetForTests();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Apply();
  void ApplyLightShadows(bool below);
  platform::Task ApplyDoF(bool below);
  platform::Task ApplyBloom(bool below);
  void ApplyClippingFar();
};
