#include "combat/weapons/FlameParticleHelper.h"

#include "core/DateManager.h"
#include "core/PropManager.h"
#include "platform/render/Camera.h"

void FlameParticleHelper::Awake() {
  platform::Transform& self = GetTransform();
  myTransform = &self;
  myParent = self.Parent();
  myPos = self.LocalPosition();
  myRot = self.LocalEulerAngles();
}

void FlameParticleHelper::OnEnable() {
  const platform::Ref<FlameParticleHelper> self(this);
  StartTask(PropManager::WaitWhile(MoveDelay, [self] {
    if (FlameParticleHelper* helper = self.Get()) helper->SetCamParent();
  }));
}

void FlameParticleHelper::OnDisable() {
  // A hidden object runs no tasks of its own: the way back waits on the shared host.
  if (DateManager::Destroyed()) return;
  platform::Ref<DateManager> host = DateManager::Instance();
  if (!host) return;
  const platform::Ref<FlameParticleHelper> self(this);
  host->StartTask(PropManager::WaitWhile(MoveDelay, [self] {
    if (FlameParticleHelper* helper = self.Get()) helper->SetRealParent();
  }));
}

void FlameParticleHelper::SetCamParent() {
  platform::Camera* camera = platform::Camera::Main();
  platform::Transform* self = myTransform.Get();
  if (!camera || !self) return;
  self->SetParent(&camera->GetTransform(), true);
  // On the camera it no longer goes with its model: it goes when the model does.
  const platform::Ref<platform::Transform> model = myParent;
  const platform::Ref<platform::GameObject> flame(&GetGameObject());
  StartTask(PropManager::WaitWhile([model] { return static_cast<bool>(model); }, [flame] {
    if (flame) platform::Object::Destroy(flame.Get());
  }));
}

void FlameParticleHelper::SetRealParent() {
  platform::Transform* self = myTransform.Get();
  if (!self) return;
  platform::Transform* parent = myParent.Get();
  if (!parent) {
    // Its model is gone: nothing would ever take the flame off the camera.
    platform::Object::Destroy(&GetGameObject());
    return;
  }
  self->SetParent(parent, false);
  self->SetLocalPosition(myPos);
  self->SetLocalEulerAngles(myRot);
}
