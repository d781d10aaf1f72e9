#pragma once
// The registry of the live offers by kind, in the order they registered (a kind registered
// again replaces its entry in place). The garage load, the garage's auto-open chain, the
// level-up window and the offers panel consult it. Main thread only; reset by CoreReset.
#include <utility>
#include <vector>

#include "rewards/Offer.h"

class OffersManager {
 public:
  static void TryAdd(Offer::Type type, Offer* offer);
  static void TryRemove(Offer::Type type);
  // The registered offer of that kind, or none.
  static Offer* Find(Offer::Type type);
  static Offer* GetOffer(Offer::Type type) { return Find(type); }
  // The live offers in registration order.
  static std::vector<Offer*> All();

  // Every garage load: the active offers get their records and their garage start, the in-app
  // offer of the highest "Offer{0}Level" (the first on a tie) shows its mini banner.
  static void OnGarageLoad();
  static int GarageLoads() { return garageLoads; }
  // Opens the offers panel at the first active auto-open offer not shown yet; at most one.
  static void AutoOpenPanel();
  // How many times the auto-open opened the panel in this run.
  static int AutoOpens() { return autoOpens; }
  static bool IsHaveActiveOffers();
  static bool IsAnyOfferPurchased();

  static void ResetForTests() {
    garageLoads = 0;
    autoOpens = 0;
    _all.clear();
  }

 private:
  static inline int garageLoads = 0;
  static inline int autoOpens = 0;
  static inline std::vector<std::pair<Offer::Type, platform::Ref<Offer>>> _all;
};
