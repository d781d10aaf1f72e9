#pragma once
// VIP status. Least form: Init is recorded; the time left of the VIP status is set by whoever
// knows it (nothing yet, so no VIP); each VIP bonus is the percent configured under its kind's
// name ("CoinsWin", ...).
#include <cstdint>

#include "core/ServiceCallLog.h"
#include "core/Singleton.h"
#include "rewards/Bonus.h"

class VipController : public Singleton<VipController> {
 public:
  // Reads the VIP configuration and starts the load of the VIP state; returns at once.
  void Init() { ServiceCallLog::Record("VipController.Init"); }

  // Seconds of VIP status left.
  double vipSecondsLeft = 0;
  bool HaveVip() const { return vipSecondsLeft > 0; }
  // The extra amount a VIP bonus of that kind adds: amount x percent / 100 to the nearest
  // whole number, halves away from zero; 0 without such a bonus.
  static int32_t ApplyBonus(int32_t amount, Bonus::Type kind);
};
