#pragma once
// The offer kinds that change the framework's rules: the first-purchase pack (OfferHamster),
// two timed packs with their own auto-open rules (OfferHamsterVorpity, OfferNecromancer), the
// pick-one pack (OfferBlackmarket), the daily-gem marathon (OfferCrystal) and the sale of
// rented guns with a cashback (OfferItemSale). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "rewards/OfferBaseInAppTimed.h"

// Offered only to a player who has bought no registered in-app offer.
class OfferHamster : public OfferBaseInApp {
 public:
  bool AlreadyPurchased() override;
  bool TestGunAvailable() const { return false; }
};

class OfferHamsterVorpity : public OfferBaseInAppTimed {
 public:
  // Only the Hamster4 pack opens the offers panel by itself.
  bool IsAutoOpen() override;
  void OfferPurchased() override;
};

class OfferNecromancer : public OfferBaseInAppTimed {
 public:
  static constexpr const char* ShownKey = "IsNecromancerOfferShown";
  // Once per device: the first answer true sets the protected flag.
  bool IsAutoOpen() override;
  void OfferPurchased() override;
};

// The player picks one prize of the list in its window and gets only that one.
class OfferBlackmarket : public OfferBaseInAppTimed {
 public:
  bool TestGunAvailable(int32_t) const { return true; }
};

// The marathon: the purchase gives the first prize of the list, then every garage visit on
// days 1 to Day - 1 after the purchase gives Amount gems once. The days granted are stored on
// the device, so a restart never grants a day again.
class OfferCrystal : public OfferBaseInAppTimed {
 public:
  struct CrystalReward {
    uint8_t Day = 0;
    int16_t Amount = 0;
  };
  static constexpr const char* GrantedDaysKey = "OfferCrystalGrantedDays";
  static constexpr const char* RoboCatPath = "Prefab/RoboCat";

  bool OfferActive() override;
  bool AlreadyPurchased() override;
  bool TimeExpired() override;
  void OnGarageStarted() override;
  void OfferPurchased() override;

  // False (logged once per read) when the reward key is missing or does not read.
  bool ReadReward();
  const CrystalReward& Reward() const { return _reward; }
  int32_t rewardMain() const;
  int32_t rewardDaily() const { return _reward.Amount; }
  int32_t daysMaximum() const { return _reward.Day; }
  // What the marathon grants in all: the main prize and Day - 1 daily grants.
  int32_t rewardFull() const;
  int32_t daysPassed() const;
  int32_t daysLeft() const { return _reward.Day - daysPassed(); }
  bool ProductPurchased() const;
  platform::GameObject* RoboCat() const { return _roboCat.Get(); }

  // The days granted so far (read from the device at the first use in a run).
  static std::vector<CrystalReward>& HistoryData();
  static void ResetForTests();

 private:
  void SaveHistory() const;
  void ShowRoboCat(bool show);

  CrystalReward _reward;
  std::vector<Prize> _items;
  platform::Ref<platform::GameObject> _roboCat;
  bool _rewardWarned = false;
};

// Active while a rented gun has a cashback offer. It registers like the others, so that the
// offers panel lists its window and the garage banner of the items sale shows.
class OfferItemSale : public Offer {
 public:
  bool OfferActive() override;
  // After an even number (above 0) of wins in this run, unless the last match ended on an ad.
  bool IsAutoOpen() override;
};

namespace OfferKinds {
// Adds the offer component of the kind's class to the object (timed in-app for the kinds
// without rules of their own) and registers it under the kind.
Offer* Add(platform::GameObject& object, Offer::Type type);
}  // namespace OfferKinds
