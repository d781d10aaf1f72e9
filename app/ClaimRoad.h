#pragma once
// The main job's claim road: from the settled garage the player opens the task list with the
// garage's tasks button, completes what a tap completes there (a web task's go button), takes
// every reward that is ready, taps through each prize reveal (the offer-wall rewards the
// garage shows by itself included), closes the list and waits until the grants have reached
// the game server. It reports every prize revealed and the profile before and after.
#include <ostream>
#include <string>
#include <vector>

#include "app/ClaimChestStep.h"
#include "app/ClaimGifts.h"
#include "app/ClaimOfferStep.h"
#include "app/ClaimUpgradeStep.h"
#include "app/MatchFinish.h"

class ClaimRoad {
 public:
  enum class State { InGarage, OpeningTasks, InTasks, Revealing, Saving, Upgrading, BuyingOffer, Done, Failed };

  void Frame(bool garageSettled);
  bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed || chestStep_.Failed(); }
  void Print(std::ostream& out) const;

 private:
  void SetState(State state);
  void Fail(const std::string& why);
  // Taps the reveal screen when it is up; true while it is.
  bool TapReveal();

  State state_ = State::InGarage;
  int framesInState_ = 0;
  int waitFrames_ = 0;
  bool noted_ = false;
  MatchFinish::Profile before_{};
  MatchFinish::Profile after_{};
  std::vector<std::string> taken_;
  std::vector<std::string> completed_;
  std::string failure_;
  ClaimUpgradeStep upgrade_;
  ClaimOfferStep offer_;
  ClaimGifts gifts_;  // the daily gift and the achievements of the run
  ClaimChestStep chestStep_;
};
