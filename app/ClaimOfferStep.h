#pragma once
// The claim road's offer step: the player opens the offers panel with the garage's offers
// button, reads the window shown first (its prizes and price), buys it through the store, and
// reports what the purchase granted, or why nothing was bought.
#include <ostream>
#include <string>
#include <vector>

#include "app/ClaimStepState.h"

class ClaimOfferStep {
 public:
  enum class State { OpeningPanel, ReadingWindow, Buying, Done, Failed };

  void Frame(bool garageSettled);
  bool Finished() const { return step_.Get() == State::Done || step_.Failed(); }
  bool Failed() const { return step_.Failed(); }
  void Print(std::ostream& out) const;

 private:
  ClaimStepState<State> step_{"offer", State::OpeningPanel, State::Failed};
  bool clicked_ = false;
  std::string window_, price_, note_;
  std::vector<std::string> prizes_;
  int coins_ = 0, gems_ = 0, keys_ = 0;
  int coinsAfter_ = 0, gemsAfter_ = 0, keysAfter_ = 0;
};
