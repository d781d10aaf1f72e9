#pragma once
// Per-platform visibility flags of an object; only the Android flag is acted on, each time
// the component is enabled on an Android build.
#include "platform/object/Component.h"

class ObjectMultyPlatformActivator : public platform::Component {
 public:
  bool IOS = false;
  bool ANDROID = false;
  bool POKI = true;
  bool WEBGL = false;
  bool WEBGL_MOBILE = false;

 protected:
  void OnEnable() override;
};
