#pragma once
// The main job's VIP road: from the settled garage the player taps the VIP widget's button,
// reads the subscription panel's products, buys the first one through the local store with its
// buy button and waits until the panel has closed itself and the new end date has reached the
// game server. It reports the product bought, when VIP ends and the countdown the garage shows.
#include <string>

class VipRoad {
 public:
  enum class State { InGarage, Opening, Buying, Saving, Done, Failed };

  void Frame(bool garageSettled);
  bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed; }
  std::string Report() const;

 private:
  void SetState(State state);
  void Fail(const std::string& why);

  State state_ = State::InGarage;
  int framesInState_ = 0;
  std::string product_;
  std::string endBefore_, end_, countdown_;
  std::string failure_;
};
