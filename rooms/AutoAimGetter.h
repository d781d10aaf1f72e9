#pragma once
// A body part of the own avatar that follows the look rig: each frame it takes the pitch
// and/or yaw of the scene's "AutoAimProxy" object onto its own local angles, the roll kept.
// The avatar turns it off at death and on at respawn. Main thread only.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class AutoAimGetter : public platform::Component {
 public:
  static constexpr const char* ProxyName = "AutoAimProxy";

  // 2: pitch and yaw, 1: pitch only, 0: yaw only.
  int type = 2;
  bool isOn = true;

  // The proxy all getters follow, looked up when the first getter starts (again once the
  // one kept is gone with its scene).
  static inline platform::Ref<platform::Transform> aimProxy;

 protected:
  void Start() override;
  void Update() override;
};
