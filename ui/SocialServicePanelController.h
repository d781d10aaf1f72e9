#pragma once
// The reminder to sign in to the games service. Least form: the check is recorded; a
// desktop build has no games service to remind of.
#include "core/ServiceCallLog.h"

class SocialServicePanelController {
 public:
  static void CheckPlayerIsConnectedToServices() {
    ServiceCallLog::Record("SocialServicePanelController.CheckPlayerIsConnectedToServices");
  }
};
