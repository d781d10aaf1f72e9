#pragma once
// VIP status. Stand-in: Init is recorded.
#include "core/ServiceCallLog.h"
#include "core/Singleton.h"

class VipController : public Singleton<VipController> {
 public:
  // Reads the VIP configuration and starts the load of the VIP state; returns at once.
  void Init() { ServiceCallLog::Record("VipController.Init"); }
};
