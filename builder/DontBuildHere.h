#pragma once
// A volume where nothing may be built: a build element inside it does not fit, and one that
// stands set down there is taken off.
#include "platform/object/Component.h"

class DontBuildHere : public platform::Component {
 protected:
  void FixedUpdate() override;
};
