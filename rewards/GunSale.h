#pragma once
// Rents of guns. Stand-in: none is equipped.
#include <string>
#include <vector>

#include "core/ServiceCallLog.h"
#include "rewards/Sale.h"

class GunSale {
 public:
  static std::vector<Sale> GetAllEquippedRents() {
    ServiceCallLog::Record("GunSale.GetAllEquippedRents");
    return {};
  }
  static void UnequipByName(const std::string& itemKey) { ServiceCallLog::Record("GunSale.UnequipByName", itemKey); }
};
