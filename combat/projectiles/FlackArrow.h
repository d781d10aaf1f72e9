#pragma once
// One flak arrow of a cannonball's burst: a plain scene object (never pooled) with a body and
// a sweep. It bounces off walls (and, when it is not this client's, off characters) while
// bounces remain, then sticks; this client's arrow hurts the receiver it meets. It lives
// `life` seconds, restarted by every bounce, and is then destroyed.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

class DontGoThroughThings;

class FlackArrow : public platform::Component {
 public:
  int numbounce = 0;
  bool isMine = false;
  float damage = 0.0f;
  float life = 0.0f;
  platform::Ref<::DontGoThroughThings> dontGoThroughThings;
  platform::TaskHandle lifeTime;
  platform::Ref<platform::GameObject> arrow;  // the visual part that stays in a target

  void Crush(const platform::RaycastHit& hit);
  void Death();
  bool IsStuck() const { return stuck_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task LifeTimer();
  void RestartLife();
  void Stick(const platform::RaycastHit& hit);
  bool stuck_ = false;
  bool dead_ = false;
};
