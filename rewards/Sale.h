#pragma once
// One timed rent of an item, and the base of GunSale and ArmorSale. `dateEnd` is the end of
// the whole sale: for a gun rent with a cashback offer the end of that offer, otherwise the
// end of the rent.
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "rewards/PrizeType.h"

class Sale {
 public:
  static constexpr const char* KEY_TEST = "0441";

  Sale() = default;
  Sale(std::string key, DateTime end) : itemId(std::move(key)), dateEnd(end) {}
  virtual ~Sale() = default;

  std::string itemId;  // the rented item's game-data key
  DateTime dateEnd;
  bool _equipped = false;

  virtual PrizeType itemType() const { return PrizeType::NONE; }
  virtual bool RentTimeExpired() const { return TimeExpired(); }
  virtual DateTime GetRentTimeEnd() const { return dateEnd; }
  virtual std::string GetSaleText() const;
  virtual void OnEquip() { _equipped = true; }
  virtual void OnUnequip() { _equipped = false; }
  // The item's id in its legacy catalog; 0 for the base.
  virtual int32_t GetItemId() const { return 0; }
  // The item was paid for: grant it for good.
  virtual void OnBuy() {}

  // The server time is at or after the end of the whole sale.
  bool TimeExpired() const;
  // Worn, and the rent still runs.
  bool equipped() const { return _equipped && !RentTimeExpired(); }
  void SetEquipped(bool value) { _equipped = value; }
};
