#pragma once
// The claim road's chest step: from the settled garage the player opens the chest screen with
// the garage's chests button, opens the rare chest when the keys cover its price (read off the
// price label) or else watches an ad for a free one, taps through the reveal of what it gave,
// and closes the chest screen. It reports the chest, how it was paid and the prizes.
#include <ostream>
#include <string>
#include <vector>

#include "app/ClaimStepState.h"
#include "rewards/PrizeItem.h"

class ClaimChestStep {
 public:
  enum class State { InGarage, Opening, Choosing, Waiting, Revealing, Closing, Done, Skipped, Failed };

  // One frame of the step; true once it is over (done, skipped or failed).
  bool Frame(bool garageSettled);
  bool Failed() const { return step_.Failed(); }
  void Print(std::ostream& out) const;

 private:
  void SetState(State state);

  ClaimStepState<State> step_{"chest", State::InGarage, State::Failed};
  int waitFrames_ = 0;
  size_t revealedBefore_ = 0;
  std::string paidWith_;
  std::vector<PrizeItem> prizes_;
};
