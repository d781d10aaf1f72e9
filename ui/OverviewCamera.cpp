#include "ui/OverviewCamera.h"

#include "core/Events.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

void OverviewCamera::Start() {
  Events::OnMatchCompleted += {ListenerKey::Slot(this, 0), [this] {
                                 if (_overviewCamera) _overviewCamera->GetGameObject().SetActive(true);
                               }};
  if (_overviewCamera) _overviewCamera->GetGameObject().SetActive(false);
}

void OverviewCamera::OnDestroy() { Events::OnMatchCompleted.Remove(ListenerKey::Slot(this, 0)); }
