#pragma once
// Hides its object at creation when a configuration text (empty when missing) equals the
// value set here; otherwise leaves it as it is.
#include <string>

#include "platform/object/Component.h"

class DisableObjectIfConfig : public platform::Component {
 public:
  std::string key;
  std::string disableValue = "0";

 protected:
  void Awake() override;
};
