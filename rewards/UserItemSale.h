#pragma once
// The player's item rents. Stand-in until rents are built: there are none.
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceCallLog.h"
#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "rewards/Sale.h"

class UserItemSale : public Singleton<UserItemSale> {
 public:
  std::vector<Sale> GetActiveSales() {
    ServiceCallLog::Record("UserItemSale.GetActiveSales");
    return {};
  }
  static std::optional<Sale> GetSale(const std::string& itemKey) {
    ServiceCallLog::Record("UserItemSale.GetSale", itemKey);
    return std::nullopt;
  }
  static void RemoveSale(const std::string& itemKey) { ServiceCallLog::Record("UserItemSale.RemoveSale", itemKey); }
  static std::optional<Sale> GetRent(const std::string& itemKey) {
    ServiceCallLog::Record("UserItemSale.GetRent", itemKey);
    return std::nullopt;
  }
  static void EquipSale(const Sale& sale) { ServiceCallLog::Record("UserItemSale.EquipSale", sale.itemId); }
  platform::Task LoadData() {
    ServiceCallLog::Record("UserItemSale.LoadData");
    co_return;
  }
};
