#pragma once
// The arming visuals of a projectile: when it sticks or settles, a part grows over the
// projectile's life, some objects are switched on and others off, and an activation clip
// plays before the working one. Refreshing returns it to its unarmed look before the pool
// takes it back. All values are per model.
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class Animation;
}

class GrenadeActivation : public platform::Component {
 public:
  bool isScaling = false;
  platform::Ref<platform::Transform> _scalingObject;
  float _finalScale = 0.0f;
  bool needReActivate = false;
  std::vector<platform::Ref<platform::GameObject>> _activationObjects;
  std::vector<platform::Ref<platform::GameObject>> _deactivationObjects;
  bool needAnimation = false;
  platform::Ref<platform::Animation> _animation;
  std::string _animationActivation;
  float _activationTime = 0.0f;
  std::string _animationWork;

  void OnCrushGrenade();
  void RefreshGrenade();
  void ObjectsActivation(bool on);

 private:
  platform::Task Growth();
  platform::Task Activation();
};
