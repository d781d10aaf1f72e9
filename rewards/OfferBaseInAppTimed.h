#pragma once
// An in-app offer open for "Offer{0}Hours" hours from the first check that found it active.
// The window is never restarted: the record stays on the game server, and a player who met the
// offer below its maximum level keeps it until the window ends. Main thread only.
#include <string>

#include "rewards/OfferBaseInApp.h"

class OfferBaseInAppTimed : public OfferBaseInApp {
 public:
  std::string ConfigKeyHours() const { return ConfigKey("Hours"); }

  bool OfferActive() override;
  bool MaxLevelPass() override;
  void RegisterOffer() override;
  virtual bool TimeExpired();
  // The time left: "1093" with the whole days from one day on, else "hh:mm:ss".
  std::string GetTimerString();
};
