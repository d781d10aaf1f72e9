#pragma once
// A flame particle object of a flamethrower model (its muzzle flash): while it is shown it
// rides on the main camera, so the fire stays in the view; once hidden it goes back to the
// model with the pose it was made with. Each move follows the change by 0.01 s. Main thread
// only.
#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class FlameParticleHelper : public platform::Component {
 public:
  static constexpr float MoveDelay = 0.01f;

  platform::Ref<platform::Transform> myTransform;
  platform::Ref<platform::Transform> myParent;
  glm::vec3 myPos{0.0f};
  glm::vec3 myRot{0.0f};

  void SetCamParent();
  void SetRealParent();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
