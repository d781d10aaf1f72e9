#pragma once
// The main job's shop road: from the settled garage the player opens the shop with the
// garage's button, reads the gun pages, buys one real-money coin pack in the bank on the
// local store, opens the page of the cheapest gun its coins can pay for, selects its slot,
// reads the details pane, buys and equips the gun from the pane and leaves the page open
// (the screen dump shows it marked as equipped), reading the screen as a person would. The
// report gives the balances before and after, what was bought and the owned and equipped guns.
#include <string>
#include <vector>

class ShopRoad {
 public:
  enum class State { InGarage, OpeningShop, ReadingPages, OpeningBank, BuyingPack, WaitingForPack, ClosingBank,
                     SelectingGun, ReadingDetails, BuyingGun, Equipping, Done, Failed };

  void Frame(bool garageSettled);
  bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed; }
  std::string Report() const;

 private:
  struct Offer {
    std::string id;
    int price = 0;
    std::string page;
  };
  void Fail(const std::string& why);
  void SetState(State state);
  // The slots of the shown page with a coin price (not owned, not locked).
  void ReadPage(const std::string& page);
  // The grid path of the slot showing that item; empty when none does.
  static std::string SlotOf(const std::string& item);

  State state_ = State::InGarage;
  int framesInState_ = 0;
  int waitFrames_ = 0;
  size_t page_ = 0;
  std::vector<std::string> pages_;
  bool pageOpen_ = false;
  std::vector<Offer> offers_;
  int slotsRead_ = 0;
  int coinsBefore_ = 0, gemsBefore_ = 0, coinsAfterPack_ = 0;
  std::string pack_, packPrice_, gun_, gunState_, gunPower_, gunTitle_, equipLabel_;
  int gunPrice_ = 0;
  std::string failure_;
};
