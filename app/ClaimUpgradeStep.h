#pragma once
// The claim road's upgrade step: the player opens the shop with the garage's shop button, goes
// through the gun pages, taps each slot and, for an owned gun whose details offer an upgrade,
// opens its upgrade panel, until one offers its start button (the player's level may be below
// what the others need), starts that upgrade with its price, closes the panel and the shop. It reports the gun, its slot and when the
// upgrade ends, or why none could start.
#include <ostream>
#include <string>
#include <vector>

#include "app/ClaimStepState.h"

class ClaimUpgradeStep {
 public:
  enum class State { OpeningShop, ReadingPage, OpeningPanel, CheckingSlot, InPanel, Started, ClosingShop, Done, Failed };

  void Frame(bool garageSettled);
  bool Finished() const { return step_.Get() == State::Done || step_.Failed(); }
  bool Failed() const { return step_.Failed(); }
  void Print(std::ostream& out) const;

 private:
  ClaimStepState<State> step_{"upgrade", State::OpeningShop, State::Failed};
  size_t page_ = 0;
  std::vector<std::string> pages_;       // the gun pages of the shop
  std::vector<std::string> candidates_;  // the slots of the page shown
  size_t next_ = 0;
  bool clickedShop_ = false;
  std::string gun_, ends_, note_;
};
