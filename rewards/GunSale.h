#pragma once
// A rent of a gun. Given to a player who cannot nearly afford the gun, it carries a cashback
// offer: after the rent, for "GunSaleOfferHours" more hours, buying the gun gives back
// `cashBackPercent` of its price.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rewards/Prize.h"
#include "rewards/Sale.h"

class GunSale : public Sale {
 public:
  static constexpr const char* Cashback = "GunSaleCashBack";
  static constexpr const char* OfferHours = "GunSaleOfferHours";
  static constexpr const char* Insufficiency = "GunSaleInsufficiency";

  // A loaded rent: its percent as stored.
  GunSale(std::string key, DateTime end, int32_t cashBack, bool loaded);
  // A new rent: forceCashback 0 or more is the percent, below 0 the percent is worked out from
  // the player's balance against the gun's price (and then moves the end by the offer hours).
  GunSale(std::string key, DateTime end, int32_t forceCashback);

  int32_t cashBackPercent = 0;

  PrizeType itemType() const override { return PrizeType::GUN; }
  bool RentTimeExpired() const override;
  DateTime GetRentTimeEnd() const override;
  void OnEquip() override;
  void OnUnequip() override;
  int32_t GetItemId() const override;
  void OnBuy() override;

  // The weapon slot: the game data's "Slot" minus 1.
  int32_t GetGunSlot() const;
  // The currency's prize kind and price / 100 x percent; a NONE prize without cashback.
  Prize GetCashbackPrize() const;
  // The gun's power at level 1.
  int32_t GetPower() const;

  // The gun rents whose rent still runs.
  static std::vector<std::shared_ptr<GunSale>> GetAllRents();
  // The gun sales with a cashback offer, in either phase.
  static std::vector<std::shared_ptr<GunSale>> GetAllOffers();
  static std::vector<std::shared_ptr<GunSale>> GetAllEquippedRents();
  static void UnequipBySlot(int32_t slot);
  static void UnequipByName(const std::string& weapon);

 private:
  static int32_t ComputeCashback(const std::string& key, int32_t forceCashback);
};
