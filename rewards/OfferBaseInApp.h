#pragma once
// An offer sold as one store product. It is active while its configuration enables it, the
// platform sells it, the player is below its maximum level, it has not been bought, its prize
// list reads and holds no gun or armor the player owns; the first check that finds it active
// gives the player a record of it on the game server. Its keys are "Offer{0}" + "Enable",
// "Level", "MaxLevel", "Prizes", "Percent" (and "Hours" for a timed offer), {0} its kind's
// name. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "rewards/Offer.h"
#include "rewards/OfferDataLoader.h"
#include "rewards/Prize.h"

class OfferBaseInApp : public Offer {
 public:
  std::string inAppId;  // the store product

  bool OfferActive() override;
  int32_t OfferLevelActivate() override { return MinLevelForShow(); }

  virtual bool MaxLevelPass();
  virtual void RegisterOffer();
  // Called by the offer's window once the purchase succeeded and the goods were granted.
  virtual void OfferPurchased();
  virtual bool AlreadyPurchased();

  std::string ConfigKey(std::string_view suffix) const;
  std::string ConfigKeyEnabled() const { return ConfigKey("Enable"); }
  std::string ConfigKeyLevel() const { return ConfigKey("Level"); }
  std::string ConfigKeyMaxLevel() const { return ConfigKey("MaxLevel"); }
  std::string ConfigKeyPrizes() const { return ConfigKey("Prizes"); }
  std::string ConfigKeyFakePercent() const { return ConfigKey("Percent"); }
  int32_t MinLevelForShow() const;
  bool Enabled() const;
  // The goods; empty when the key is missing or its text is not a list of prizes.
  std::vector<Prize> Prizes() const;

  void TryShowMini();
  // After any offer purchase the banner is checked again; once per offer object.
  void SubscribeToPurchases();
  static bool SomeOfferPurchased();

  // The player's record of this offer, or none yet (looked up each time: the list may grow).
  OfferDataLoader::UserOffer* Data() const;

 protected:
  void OnDestroy() override;
  // A new record, Start now and End as given, written with all the others.
  void CreateRecord(const DateTime& end);

  bool _subscribed = false;
};
