#include "app/ShopRoad.h"

#include <algorithm>
#include <iterator>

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
constexpr const char* kPack = "coins_pack_1";
constexpr int kStateFrameCap = 60 * 60;
const char* const kPages[] = {"1", "2", "3", "4", "5"};

std::string LabelAt(const std::string& path) {
  platform::GameObject* object = platform::UI::Find(path);
  auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
  return label ? label->Text() : "";
}

// "240 COINS" -> 240; 0 for any other currency or text.
int CoinPrice(const std::string& text) {
  const size_t space = text.find(' ');
  if (space == std::string::npos || text.substr(space + 1) != "COINS") return 0;
  try {
    return std::stoi(text.substr(0, space));
  } catch (...) {
    return 0;
  }
}

}  // namespace

void ShopRoad::SetState(State state) {
  state_ = state;
  framesInState_ = 0;
}

void ShopRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: shop: {}", why);
  SetState(State::Failed);
}

void ShopRoad::ReadPage(const std::string& page) {
  platform::GameObject* slots = platform::UI::Find(std::string(kShop) + "/Slots");
  if (!slots) return;
  const int count = slots->GetTransform().ChildCount();
  slotsRead_ += count;
  for (int i = 0; i < count; ++i) {
    const std::string id = slots->GetTransform().GetChild(i)->GetGameObject().Name();
    const std::string slot = std::string(kShop) + "/Slots/" + id;
    if (!platform::UI::Find(slot + "/ButtonBuy")) continue;
    if (const int price = CoinPrice(LabelAt(slot + "/Price")); price > 0) offers_.push_back({id, price, page});
  }
  platform::Log::Info("player: shop: gun page {} lists {} slots", page, count);
}

void ShopRoad::Frame(bool garageSettled) {
  if (Finished()) return;
  if (++framesInState_ > kStateFrameCap) return Fail("stuck");
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  switch (state_) {
    case State::InGarage:
      if (!garageSettled) return;
      coinsBefore_ = DataTransfer::UserData::Coins;
      gemsBefore_ = DataTransfer::UserData::Energy;
      platform::Log::Info("player: shop: opens the shop from the garage");
      if (!platform::UI::Click(kGarageShop)) return Fail("no shop button in the garage");
      SetState(State::OpeningShop);
      return;
    case State::OpeningShop:
      if (!platform::UI::Find(kShop)) return;
      page_ = 0;
      SetState(State::ReadingPages);
      return;
    case State::ReadingPages:
      if (page_ > 0) ReadPage(kPages[page_ - 1]);
      if (page_ == std::size(kPages)) {
        platform::Log::Info("player: shop: read {} gun slots, {} for sale in coins", slotsRead_, offers_.size());
        if (offers_.empty()) return Fail("no gun for sale in coins");
        if (!platform::UI::Click(std::string(kShop) + "/ButtonBank")) return Fail("no bank button in the shop");
        SetState(State::OpeningBank);
        return;
      }
      if (!platform::UI::Click(std::string(kShop) + "/Pages/Page" + kPages[page_])) return Fail("no gun page");
      ++page_;
      waitFrames_ = 1;
      return;
    case State::OpeningBank:
      if (!platform::UI::Find(std::string(kBank) + "/Goods/Coins/" + kPack)) return;
      SetState(State::BuyingPack);
      return;
    case State::BuyingPack: {
      const std::string good = std::string(kBank) + "/Goods/Coins/" + kPack;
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
      if (PurchaseController::Purchasing() || LoadingPanel::IsShown()) return;
      coinsAfterPack_ = DataTransfer::UserData::Coins;
      if (coinsAfterPack_ <= coinsBefore_) return Fail("the coin pack granted nothing");
      if (!platform::UI::Click(std::string(kBank) + "/ButtonClose")) return Fail("no close button in the bank");
      SetState(State::ClosingBank);
      return;
    case State::ClosingBank: {
      if (platform::UI::Find(kBank)) return;
      // The cheapest gun the coins now pay for; its page is shown again to press its button.
      std::stable_sort(offers_.begin(), offers_.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
      const auto affordable = std::find_if(offers_.begin(), offers_.end(),
                                           [](const Offer& offer) { return offer.price <= DataTransfer::UserData::Coins; });
      if (affordable == offers_.end()) return Fail("no gun within " + std::to_string(DataTransfer::UserData::Coins) + " coins");
      gun_ = affordable->id;
      gunPrice_ = affordable->price;
      if (!platform::UI::Click(std::string(kShop) + "/Pages/Page" + affordable->page)) return Fail("no gun page");
      SetState(State::BuyingGun);
      waitFrames_ = 1;
      return;
    }
    case State::BuyingGun:
      gunPower_ = LabelAt(std::string(kShop) + "/Slots/" + gun_ + "/Params/Power/Value");
      platform::Log::Info("player: shop: buys {} (power {}) for {} coins", gun_, gunPower_, gunPrice_);
      if (!platform::UI::Click(std::string(kShop) + "/Slots/" + gun_ + "/ButtonBuy")) return Fail("no buy button on " + gun_);
      SetState(State::Equipping);
      waitFrames_ = 1;
      return;
    case State::Equipping: {
      const std::string slot = std::string(kShop) + "/Slots/" + gun_;
      // A bought gun goes into its loadout slot; the equip button shows only for one that is not.
      if (platform::UI::Find(slot + "/ButtonEquip")) platform::UI::Click(slot + "/ButtonEquip");
      waitFrames_ = 1;
      gunState_ = LabelAt(slot + "/State");
      if (gunState_.empty()) return;
      platform::Log::Info("player: shop: {} reads \"{}\"", gun_, gunState_);
      if (!platform::UI::Click(std::string(kShop) + "/ButtonClose")) return Fail("no close button in the shop");
      SetState(State::Closing);
      return;
    }
    case State::Closing:
      if (platform::UI::Find(kShop)) return;
      if (gunState_ != "Equipped") return Fail(gun_ + " is not equipped (\"" + gunState_ + "\")");
      SetState(State::Done);
      return;
    case State::Done:
    case State::Failed:
      return;
  }
}

std::string ShopRoad::Report() const {
  if (state_ == State::Failed) return "shop: failed: " + failure_;
  std::string owned;
  for (const auto& [id, weapon] : UserWeapons::Instance().Items()) {
    (void)weapon;
    owned += (owned.empty() ? "" : ", ") + UserWeapons::Instance().GetNameById(id).value_or(std::to_string(id));
  }
  std::string loadout;
  for (const std::string& weapon : WeaponData::Instance().userWeapons) loadout += (loadout.empty() ? "" : " ") + weapon;
  return "shop: coins " + std::to_string(coinsBefore_) + " -> " + std::to_string(coinsAfterPack_) + " -> " +
         std::to_string(DataTransfer::UserData::Coins) + ", gems " + std::to_string(gemsBefore_) + " -> " +
         std::to_string(DataTransfer::UserData::Energy) + "; bought " + pack_ + " for " + packPrice_ + " and " + gun_ +
         " (power " + gunPower_ + ") for " + std::to_string(gunPrice_) + " coins, " + gunState_ + "; owned weapons " + owned + "; loadout " + loadout;
}
