#pragma once
// A scene's overview camera: off during the match, switched on when the match completes.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"

class OverviewCamera : public platform::Component {
 public:
  platform::Ref<platform::Camera> _overviewCamera;  // set by the scene

 protected:
  void Start() override;
  void OnDestroy() override;
};
