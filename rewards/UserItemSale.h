#pragma once
// The player's timed rents of guns and armor parts, in the order they were started or loaded.
// Stored whole on the game server after every change and read once by the user-data load.
// The shop, the slot bar, the loadout, the armor code and the prize owned-check ask it; it
// tells them through onSaleOver when a sale ends or is removed. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "rewards/PrizeType.h"
#include "rewards/Sale.h"

class UserItemSale : public Singleton<UserItemSale> {
 public:
  static constexpr double MINUTES_DEFAULT = 5.0;
  static inline EventHandler<> onSaleOver{EventStart::Empty};

  virtual ~UserItemSale() = default;

  // Starts a rent of `minutes` (replacing any sale of the key), stores the list and wears it.
  // forceCashback below 0 lets a gun rent work out its cashback offer. Kinds other than GUN
  // and ARMOR add nothing.
  static void AddNewSale(PrizeType newItemType, const std::string& newItemId, double minutes, int32_t forceCashback);
  // The list after dropping the sales that ended.
  static const std::vector<std::shared_ptr<Sale>>& GetActiveSales();
  // The first sale of the key, its rent over or not (a cashback offer may still run).
  static std::shared_ptr<Sale> GetSale(const std::string& itemId);
  // The first sale of the key whose rent still runs.
  static std::shared_ptr<Sale> GetRent(const std::string& itemId);
  static void EquipSale(const std::string& itemName);
  static void UnequipSale(const std::string& itemName);
  // The item was granted for good: its sale goes.
  static void RemoveSale(const std::string& removeName);
  // "00:05": the default rent length, as a reward's label shows it.
  static std::string GetDecorationText();

  virtual platform::Task LoadData();
  virtual void SaveData();

  std::vector<std::shared_ptr<Sale>> _sales;
};
