#pragma once
// The main job's ads road (--ads): from the settled garage the player presses the garage's
// roulette button, presses the roulette's ad button, watches the rewarded video on the local
// mediation service, waits for the wheel to stop and reads the coins credited, then closes the
// panel. The report: the video's outcome, the colour won and the coins before and after.
#include <string>

class AdsRoad {
 public:
  enum class State { InGarage, OpeningRoulette, Watching, Closing, Done, Failed };
  static constexpr const char* RouletteButton = "GarageUI/MainScreen/Main/AdsButtons/ButtonAdsRoulette";
  // Game seconds the road waits for a step before it gives up.
  static constexpr double kStepCap = 60.0;

  void Frame(bool garageSettled);
  bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed; }
  std::string Report() const;

 private:
  void Fail(const std::string& why);
  void SetState(State state);

  State state_ = State::InGarage;
  double stateSince_ = 0;
  int coinsBefore_ = 0;
  int coinsAfter_ = 0;
  int turnsBefore_ = 0;
  int tapWait_ = 0;  // frames until the next tap on the prize screen
  static constexpr int kTapFrames = 20;
  int prize_ = 0;
  std::string colour_;
  std::string failure_;
};
