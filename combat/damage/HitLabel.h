#pragma once
// The follow part of a hit label: it keeps the label over a world point that rises by its
// speed every second, placed through the main camera, and removes the label after its life.
#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"

class HitLabel : public platform::Component {
 public:
  static constexpr float DefaultRiseSpeed = 1.0f;
  static constexpr float DefaultLifeTime = 1.0f;

  float riseSpeed = DefaultRiseSpeed;
  float lifeTime = DefaultLifeTime;

  void SetTarget(const glm::vec3& worldPoint);
  const glm::vec3& Target() const { return _worldPoint; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Place();

  glm::vec3 _worldPoint{0.0f};
};
