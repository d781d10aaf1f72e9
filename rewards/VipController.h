#pragma once
// VIP status. Stand-in: Init is recorded.
#include "core/ServiceCallLog.h"

class VipController {
 public:
  static VipController& Instance() {
    static VipController instance;
    return instance;
  }
  // Reads the VIP configuration and starts the load of the VIP state; returns at once.
  void Init() { ServiceCallLog::Record("VipController.Init"); }
};
