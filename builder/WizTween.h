#pragma once
// A simple scene mover: it moves and turns its object at a steady rate along its own axes and
// can destroy it, hide it or give it back to the object pool after set times. It starts at
// start and each time it is shown (as its flags say); hiding it stops the motion.
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/task/Task.h"

class WizTween : public platform::Component {
 public:
  bool onStart = true;
  bool onEnable = true;
  float destroyAfter = 0.0f;       // seconds; 0: never
  float disableAfter = 0.0f;       // seconds; 0: never
  float returnToPoolAfter = 0.0f;  // seconds; 0: never
  glm::vec3 rotateMe{0.0f};        // degrees per second per axis
  glm::vec3 moveMe{0.0f};          // units per second per axis

  void Init();
  void DisableObject();
  void ReturnToPool();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task Move();
  platform::Task Rotate();
  platform::Task After(float seconds, void (WizTween::*action)());
  void DestroyObject();

  bool started_ = false;
};
