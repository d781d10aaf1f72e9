#pragma once
// A scene's overview camera: off during the match, switched on when the match completes.
#include "platform/object/Component.h"

namespace platform {
class Camera;
}

class OverviewCamera : public platform::Component {
 public:
  platform::Camera* _overviewCamera = nullptr;  // set by the scene

 protected:
  void Start() override;
  void OnDestroy() override;
};
