/*
 * Drives a purchase through the shop's own widgets as a state machine that runs at most one
 * state's step per Frame call. Frame counts the frames of the current state, sits out a requested
 * wait, then runs the state's case, which reads or taps widgets and moves on through SetState once
 * the screen shows what it needs. Reading the pages fills offers_, from which the gun is picked
 * later, and the coins noted in the garage are the base for checking the pack's grant. A required
 * tap that does not land ends in Fail, and Report then gives that reason instead of the balances.
 */
#include "app/ShopRoad.h"

#include <algorithm>
#include <iterator>

#include "app/ScreenPaths.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/WeaponData.h"
#include "shop/PurchaseController.h"
#include "ui/LoadingPanel.h"

namespace {

constexpr const char* kGarageShop = "GarageUI/MainScreen/Main/ButtonShop";
constexpr const char* kShop = "GarageUI/MenuController/Container/ShopPlayer";
constexpr const char* kBank = "GarageUI/MenuController/Container/Panel_Bank";
constexpr const char* kPrizeOk = "GarageUI/MenuController/Container/Panel_GetPrize/ButtonClose";
constexpr const char* kPack = "coins_pack_1";
// The longest one state may last, waits included: 60 * 60 = 3600 frames, counted afresh at each
// change of state.
constexpr int kStateFrameCap = 60 * 60;
// The shop opens on a gun page and returns to the gun page list a moment later.
constexpr int kSettleFrames = 20;

std::string Shop(const std::string& path) { return std::string(kShop) + "/" + path; }

// The coins a slot's price widget shows; 0 when it shows no coin price.
int CoinPrice(const std::string& slot) {
  if (!Shown(slot + "/Price/Coins")) return 0;
  try {
    return std::stoi(LabelAt(slot + "/Price/Coins"));
  } catch (...) {
    // stoi throws on an empty or non-numeric label, which then counts as no coin price.
    return 0;
  }
}

}  // namespace

// waitFrames_ is left alone here, so a step that wants the next state to start later sets it
// beside this call.
void ShopRoad::SetState(State state) {
  state_ = state;
  framesInState_ = 0;
}

void ShopRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: shop: {}", why);
  SetState(State::Failed);
}

// An offer's id is the text of the slot's Name label, so the same text finds the slot again after
// its page was closed and reopened.
std::string ShopRoad::SlotOf(const std::string& item) {
  platform::GameObject* grid = platform::UI::Find(Shop("Slots/Grid"));
  if (!grid) return {};
  for (int i = 0; i < grid->GetTransform().ChildCount(); ++i) {
    const std::string slot = Shop("Slots/Grid/" + grid->GetTransform().GetChild(i)->GetGameObject().Name());
    if (LabelAt(slot + "/Name") == item) return slot;
  }
  return {};
}

void ShopRoad::ReadPage(const std::string& page) {
  platform::GameObject* grid = platform::UI::Find(Shop("Slots/Grid"));
  if (!grid) return;
  const int count = grid->GetTransform().ChildCount();
  // Counts the slots without a coin price too: a page of 12 slots of which 5 show a price adds 12
  // here and 5 entries to offers_.
  slotsRead_ += count;
  for (int i = 0; i < count; ++i) {
    const std::string slot = Shop("Slots/Grid/" + grid->GetTransform().GetChild(i)->GetGameObject().Name());
    if (const int price = CoinPrice(slot); price > 0) offers_.push_back({LabelAt(slot + "/Name"), price, page});
  }
  platform::Log::Info("player: shop: gun page {} lists {} slots", page, count);
}

void ShopRoad::Frame(bool garageSettled) {
  if (Finished()) return;
  // Tested before the wait, so waiting frames count as well; a state whose widget does not come
  // ends on its 3601st frame.
  if (++framesInState_ > kStateFrameCap) return Fail("stuck");
  // A wait of 2 set in frame n skips frames n+1 and n+2, and the next step runs in n+3, which
  // gives the screen time to follow the tap.
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  switch (state_) {
    case State::InGarage:
      if (!garageSettled) return;
      // Noted before anything is bought: WaitingForPack compares the coins with this, and Report
      // prints both balances as the starting point.
      coinsBefore_ = DataTransfer::UserData::Coins;
      gemsBefore_ = DataTransfer::UserData::Energy;
      platform::Log::Info("player: shop: opens the shop from the garage");
      if (!platform::UI::Click(kGarageShop)) return Fail("no shop button in the garage");
      SetState(State::OpeningShop);
      return;
    case State::OpeningShop: {
      // The page list being visible is not enough: the shop shows a gun page first, so the state
      // must also be kSettleFrames old before the list is read.
      if (framesInState_ < kSettleFrames || !Shown(Shop("Pages/Guns"))) return;
      platform::GameObject* buttons = platform::UI::Find(Shop("Pages/Guns"));
      // Only the names are kept; each later tap finds its button again by path.
      for (int i = 0; buttons && i < buttons->GetTransform().ChildCount(); ++i)
        pages_.push_back(buttons->GetTransform().GetChild(i)->GetGameObject().Name());
      if (pages_.empty()) return Fail("the shop shows no gun pages");
      platform::Log::Info("player: shop: reads \"{}\": {}", LabelAt(Shop("Details/Title")), LabelAt(Shop("Details/Description")));
      page_ = 0;
      SetState(State::ReadingPages);
      return;
    }
    case State::ReadingPages:
      // A page takes two runs of this case: with pageOpen_ false it is tapped open, with pageOpen_
      // true it is read and closed. With two pages the order is open 0, read 0, open 1, read 1;
      // then page_ is 2, equal to the size, and the bank is next.
      if (pageOpen_) {
        ReadPage(pages_[page_]);
        ++page_;
        pageOpen_ = false;
        // Back to the page list.
        if (!platform::UI::Click(Shop("ButtonClose"))) return Fail("no back button in the shop");
        waitFrames_ = 1;
        return;
      }
      if (page_ == pages_.size()) {
        platform::Log::Info("player: shop: read {} gun slots, {} for sale in coins", slotsRead_, offers_.size());
        if (offers_.empty()) return Fail("no gun for sale in coins");
        if (!platform::UI::Click(Shop("ButtonBank"))) return Fail("no bank button in the shop");
        SetState(State::OpeningBank);
        return;
      }
      if (!platform::UI::Click(Shop("Pages/Guns/" + pages_[page_]))) return Fail("no gun page " + pages_[page_]);
      pageOpen_ = true;
      waitFrames_ = 2;
      return;
    case State::OpeningBank:
      // The bank fills in its own time, so the state waits for the pack's entry itself rather than
      // for the panel.
      if (!platform::UI::Find(std::string(kBank) + "/ScrollView/Goods/Coins/" + kPack)) return;
      SetState(State::BuyingPack);
      return;
    case State::BuyingPack: {
      const std::string good = std::string(kBank) + "/ScrollView/Goods/Coins/" + kPack;
      // Set before the tap, because the failure text below names the pack.
      pack_ = kPack;
      packPrice_ = LabelAt(good + "/ButtonBuy/Label");
      platform::Log::Info("player: shop: buys {} for {}", pack_, packPrice_);
      // A double tap, as an impatient player gives: one purchase starts.
      if (!platform::UI::Click(good + "/ButtonBuy")) return Fail("no buy button on " + pack_);
      platform::UI::Click(good + "/ButtonBuy");
      SetState(State::WaitingForPack);
      return;
    }
    case State::WaitingForPack:
      // The balance may only be judged once the purchase is over; compared earlier, it could still
      // be the old one and fail the road.
      if (PurchaseController::Purchasing() || LoadingPanel::IsShown()) return;
      // The prize screen shows the coins granted; OK takes it away.
      if (Shown(kPrizeOk)) {
        platform::Log::Info("player: shop: the prize screen shows {} {}", LabelAt("GarageUI/MenuController/Container/Panel_GetPrize/Item/Count/Label"),
                            LabelAt("GarageUI/MenuController/Container/Panel_GetPrize/Item/Name"));
        platform::UI::Click(kPrizeOk);
        // The state is kept, so a further prize screen would be tapped away too before the coins
        // are read.
        waitFrames_ = 2;
        return;
      }
      coinsAfterPack_ = DataTransfer::UserData::Coins;
      if (coinsAfterPack_ <= coinsBefore_) return Fail("the coin pack granted nothing");
      if (!platform::UI::Click(std::string(kBank) + "/ButtonClose")) return Fail("no close button in the bank");
      SetState(State::ClosingBank);
      return;
    case State::ClosingBank: {
      // Goes on only when the bank can no longer be found, and clears a late prize screen before
      // tapping a gun page.
      if (platform::UI::Find(kBank)) return;
      if (Shown(kPrizeOk)) {
        platform::UI::Click(kPrizeOk);
        waitFrames_ = 2;
        return;
      }
      // The cheapest gun the coins now pay for; its page is opened again to pick its slot.
      std::stable_sort(offers_.begin(), offers_.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
      // After the sort the first offer within the balance is the cheapest, and the stable sort
      // lets the one read first win a tie: prices 300, 120 and 120 with 200 coins give the earlier
      // 120.
      const auto affordable = std::find_if(offers_.begin(), offers_.end(),
                                           [](const Offer& offer) { return offer.price <= DataTransfer::UserData::Coins; });
      if (affordable == offers_.end()) return Fail("no gun within " + std::to_string(DataTransfer::UserData::Coins) + " coins");
      gun_ = affordable->id;
      gunPrice_ = affordable->price;
      if (!platform::UI::Click(Shop("Pages/Guns/" + affordable->page))) return Fail("no gun page");
      SetState(State::SelectingGun);
      waitFrames_ = 2;
      return;
    }
    case State::SelectingGun: {
      const std::string slot = SlotOf(gun_);
      // An empty result is retried up to frame 19 of the state, the two waiting frames included;
      // from frame 20 on it is a failure.
      if (slot.empty() && framesInState_ < kSettleFrames) return;  // the page is still filling
      if (slot.empty()) return Fail("no slot shows " + gun_);
      if (!platform::UI::Click(slot)) return Fail("the slot of " + gun_ + " takes no tap");
      SetState(State::ReadingDetails);
      waitFrames_ = 1;
      return;
    }
    case State::ReadingDetails:
      gunTitle_ = LabelAt(Shop("Details/Title"));
      gunPower_ = LabelAt(Shop("Details/Item/Params/Power/Value"));
      platform::Log::Info("player: shop: details of {}: \"{}\", power {}, price {}", gun_, gunTitle_, gunPower_,
                          LabelAt(Shop("Details/Item/ButtonBuy/Price/Coins")));
      if (!platform::UI::Click(Shop("Details/Item/ButtonBuy"))) return Fail("no buy button in the details of " + gun_);
      SetState(State::BuyingGun);
      waitFrames_ = 1;
      return;
    case State::BuyingGun:
      // The buy button going away is the sign that the purchase went through.
      if (Shown(Shop("Details/Item/ButtonBuy"))) return Fail("the buy button stays after buying " + gun_);
      equipLabel_ = LabelAt(Shop("Details/Item/ButtonEquip/Label"));
      platform::Log::Info("player: shop: bought {}; the equip button reads \"{}\"", gun_, equipLabel_);
      if (!platform::UI::Click(Shop("Details/Item/ButtonEquip"))) return Fail("no equip button in the details of " + gun_);
      SetState(State::Equipping);
      waitFrames_ = 1;
      return;
    case State::Equipping: {
      // The proof is the mark on the gun's slot in the grid; the equip button's new label is only
      // logged.
      const std::string slot = SlotOf(gun_);
      gunState_ = Shown(slot + "/Equipped") ? "Equipped" : "not equipped";
      platform::Log::Info("player: shop: {} reads \"{}\", the equip button \"{}\"", gun_, gunState_,
                          LabelAt(Shop("Details/Item/ButtonEquip/Label")));
      if (gunState_ != "Equipped") return Fail(gun_ + " is not equipped");
      SetState(State::Done);
      return;
    }
    case State::Done:
    case State::Failed:
      return;
  }
}

std::string ShopRoad::Report() const {
  // A road that is still under way gets the full text below, with the fields filled so far and the
  // rest at their defaults.
  if (state_ == State::Failed) return "shop: failed: " + failure_;
  std::string owned;
  for (const auto& [id, weapon] : UserWeapons::Instance().Items()) {
    (void)weapon;
    // A weapon without a known name is listed by its number.
    owned += (owned.empty() ? "" : ", ") + UserWeapons::Instance().GetNameById(id).value_or(std::to_string(id));
  }
  std::string loadout;
  for (const std::string& weapon : WeaponData::Instance().userWeapons) loadout += (loadout.empty() ? "" : " ") + weapon;
  return "shop: coins " + std::to_string(coinsBefore_) + " -> " + std::to_string(coinsAfterPack_) + " -> " +
         std::to_string(DataTransfer::UserData::Coins) + ", gems " + std::to_string(gemsBefore_) + " -> " +
         std::to_string(DataTransfer::UserData::Energy) + "; bought " + pack_ + " for " + packPrice_ + " and " + gun_ +
         " (power " + gunPower_ + ") for " + std::to_string(gunPrice_) + " coins, " + gunState_ + "; owned weapons " + owned + "; loadout " + loadout;
}
