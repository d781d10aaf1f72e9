#pragma once
// Shows its object only from the player's level named by a configuration key (0 when the
// key is missing), decided each time it is enabled.
#include <string>

#include "platform/object/Component.h"

class ByLevelActivator : public platform::Component {
 public:
  std::string _configKey;

 protected:
  void OnEnable() override;
};
