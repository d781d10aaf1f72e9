#include "ui/OverviewCamera.h"

#include "core/Events.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

void OverviewCamera::Start() {
  // The match's completion may change the scene while it is told: a listener gone by then
  // does nothing.
  Events::OnMatchCompleted += {ListenerKey::Slot(this, 0), [alive = platform::Ref<OverviewCamera>(this)] {
                                 OverviewCamera* self = alive.Get();
                                 if (self && self->_overviewCamera) self->_overviewCamera->GetGameObject().SetActive(true);
                               }};
  if (_overviewCamera) _overviewCamera->GetGameObject().SetActive(false);
}

void OverviewCamera::OnDestroy() { Events::OnMatchCompleted.Remove(ListenerKey::Slot(this, 0)); }
