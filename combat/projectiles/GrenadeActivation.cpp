/*
 * Plays up to three independent effects when the projectile arms, each switched by its own flag:
 * growth, object toggling and an animation. Growth and animation run as coroutines on this
 * component, so RefreshGrenade can stop both at once before it resets the look.
 */
#include "combat/projectiles/GrenadeActivation.h"

#include "combat/projectiles/Whizzbang.h"
#include "platform/anim/Animation.h"
#include "platform/time/Time.h"

void GrenadeActivation::OnCrushGrenade() {
  if (isScaling) StartTask(Growth());
  if (needReActivate) ObjectsActivation(true);
  if (needAnimation) StartTask(Activation());
}

void GrenadeActivation::ObjectsActivation(bool on) {
  for (const auto& object : _activationObjects) {
    if (object) object->SetActive(on);
  }
  for (const auto& object : _deactivationObjects) {
    if (object) object->SetActive(!on);
  }
}

platform::Task GrenadeActivation::Growth() {
  const Whizzbang* projectile = GetComponent<Whizzbang>();
  const float life = projectile ? projectile->Life() : 0.0f;
  float elapsed = 0.0f;
  // A life of zero skips the loop, which also keeps the division below from dividing by zero.
  while (life > elapsed) {
    elapsed += platform::Time::DeltaTime();
    // _finalScale is added to the starting scale of 1: with a value of 2 and a life of 4 seconds,
    // the scale is 2 after 2 seconds and about 3 at the end.
    if (_scalingObject) _scalingObject->SetLocalScale(glm::vec3(1.0f + elapsed * _finalScale / life));
    co_await platform::WaitForNextFrame{};
  }
}

platform::Task GrenadeActivation::Activation() {
  if (_animation) {
    _animation->SetEnabled(true);
    _animation->CrossFade(_animationActivation, 0.0f);
  }
  co_await platform::WaitForSeconds(_activationTime);
  if (_animation) _animation->CrossFade(_animationWork, 0.0f);
}

void GrenadeActivation::RefreshGrenade() {
  StopAllTasks();  // a growth or clip still running belongs to the last flight
  if (isScaling && _scalingObject) _scalingObject->SetLocalScale(glm::vec3(1.0f));
  if (needReActivate) ObjectsActivation(false);
  if (needAnimation && _animation) _animation->CrossFade("idle", 0.0f);
}
