/*
 * Implements the kinds of offer that depart from the common rules, and the factory that picks a
 * class for each kind. Most of the code is the marathon: its state comes from the configured
 * reward, the store's purchase history and a list of granted days on the device. OfferActive reads
 * the reward first, the later checks count days against it, and the garage start grants the gems
 * of the current day.
 */
#include "rewards/OfferKinds.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/storage/Storage.h"
#include "rewards/GunSale.h"
#include "rewards/OfferHooks.h"
#include "rewards/OffersManager.h"

namespace {

// The configuration's form of the marathon's reward.
struct CrystalRewardRecord {
  // Wider than the fields of CrystalReward, so that ReadReward can check the range before it
  // narrows the values.
  int32_t Day = 0;
  int32_t Amount = 0;
  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Day", &CrystalRewardRecord::Day),
                      platform::JsonField("Amount", &CrystalRewardRecord::Amount)};
  }
};

// The history runs oldest first, so the earliest purchase of the product sets the day count and a
// later one does not restart it.
std::optional<DateTime> FirstPurchase(const std::string& productId) {
  if (productId.empty() || !OfferHooks::purchaseHistory) return std::nullopt;
  for (const OfferHooks::PurchaseRecord& record : OfferHooks::purchaseHistory())
    if (record.productId == productId) return record.date;
  return std::nullopt;
}

// No value means the device has not been read yet in this run; an empty list means it was read and
// held no granted day.
std::optional<std::vector<OfferCrystal::CrystalReward>> crystalHistory;

}  // namespace

bool OfferHamster::AlreadyPurchased() { return OffersManager::IsAnyOfferPurchased(); }

bool OfferHamsterVorpity::IsAutoOpen() { return type == Type::Hamster4 && OfferActive(); }

void OfferHamsterVorpity::OfferPurchased() {
  OfferBaseInAppTimed::OfferPurchased();
  // Hidden after the base call, because the purchase event raised there makes a subscribed offer
  // check its mini banner again.
  ShowMini(false);
}

bool OfferNecromancer::IsAutoOpen() {
  // Asked before the flag is touched, so an inactive offer does not use up the single automatic
  // opening. Both Necromancer kinds share the flag.
  if (!OfferActive()) return false;
  platform::KeyValueStore& store = platform::Storage::Protected();
  if (store.GetInt(ShownKey, 0) != 0) return false;
  store.SetInt(ShownKey, 1);
  store.Save();
  return true;
}

void OfferNecromancer::OfferPurchased() {
  OfferBaseInAppTimed::OfferPurchased();
  ShowMini(false);
}

// --- The marathon.

std::vector<OfferCrystal::CrystalReward>& OfferCrystal::HistoryData() {
  if (!crystalHistory) {
    crystalHistory.emplace();
    std::istringstream days(platform::Storage::Protected().GetString(GrantedDaysKey));
    std::string entry;
    // The text has the form "1:50,2:50", one day:amount pair for each grant; entries that do not
    // parse or whose day is outside 1 to 255 are skipped.
    while (std::getline(days, entry, ',')) {
      int day = 0;
      int amount = 0;
      if (std::sscanf(entry.c_str(), "%d:%d", &day, &amount) == 2 && day > 0 && day <= 255)
        crystalHistory->push_back({static_cast<uint8_t>(day), static_cast<int16_t>(amount)});
    }
  }
  return *crystalHistory;
}

void OfferCrystal::ResetForTests() { crystalHistory.reset(); }

void OfferCrystal::SaveHistory() const {
  std::string text;
  for (const CrystalReward& day : HistoryData()) {
    if (!text.empty()) text += ',';
    text += std::to_string(day.Day) + ":" + std::to_string(day.Amount);
  }
  platform::KeyValueStore& store = platform::Storage::Protected();
  store.SetString(GrantedDaysKey, text);
  store.Save();
}

bool OfferCrystal::ReadReward() {
  _items = Prizes();
  const std::string text = PropManager::GetConfigurationString(ConfigKey("Reward"));
  auto record = platform::Json::Deserialize<CrystalRewardRecord>(text);
  // Day is stored in 8 bits and Amount in 16, so larger values must be refused before the casts: a
  // Day of 256 would turn into 0.
  if (!record || record.Value().Day <= 0 || record.Value().Day > 255 || record.Value().Amount < 0 ||
      record.Value().Amount > INT16_MAX) {
    // Not active without it; said once per offer object (the activation is asked often).
    if (!_rewardWarned) platform::Log::Warning("{}: no readable {{Day, Amount}} in {}", TypeName(type), ConfigKey("Reward"));
    _rewardWarned = true;
    _reward = {};
    return false;
  }
  _reward = {static_cast<uint8_t>(record.Value().Day), static_cast<int16_t>(record.Value().Amount)};
  return !_items.empty();
}

bool OfferCrystal::OfferActive() {
  // The day count, the daily amount and the main prize come only from the configuration.
  if (!Enabled() || !ReadReward()) return false;
  // The base check calls AlreadyPurchased and TimeExpired, which count from _reward.Day, so
  // ReadReward has to run before it.
  return OfferBaseInAppTimed::OfferActive();
}

int32_t OfferCrystal::rewardMain() const { return _items.empty() ? 0 : _items.front().count; }
// With a main prize of 500, Day 7 and Amount 50 this is 500 + 50 * 6 = 800.
int32_t OfferCrystal::rewardFull() const { return rewardMain() + _reward.Amount * std::max(0, _reward.Day - 1); }

bool OfferCrystal::ProductPurchased() const { return FirstPurchase(inAppId).has_value(); }

int32_t OfferCrystal::daysPassed() const {
  const std::optional<DateTime> bought = FirstPurchase(inAppId);
  if (!bought) return 0;
  // Clamped so that a server time earlier than the purchase counts as day 0.
  return std::max(0, (GetServerDateTime::dtm - *bought).Days());
}

bool OfferCrystal::AlreadyPurchased() {
  // Buying does not close the marathon by itself. With Day 7, day 6 leaves 1 and is still open,
  // while day 7 leaves 0 and ends it.
  if (Data()) return ProductPurchased() && daysLeft() <= 0;
  // A player who paid for anything before the marathon was first shown never gets it.
  return OfferHooks::purchaseHistory && !OfferHooks::purchaseHistory().empty();
}

bool OfferCrystal::TimeExpired() {
  // OfferPurchased moves the record's End to the moment of purchase, so the base rule would close
  // the offer at once; from then on the days left decide.
  if (ProductPurchased()) return daysLeft() <= 0;
  return OfferBaseInAppTimed::TimeExpired();
}

void OfferCrystal::OnGarageStarted() {
  if (ProductPurchased()) {
    const int32_t day = daysPassed();
    std::vector<CrystalReward>& history = HistoryData();
    const bool granted = std::any_of(history.begin(), history.end(), [day](const CrystalReward& entry) { return entry.Day == day; });
    // Day 0 is the purchase day, which has the main prize instead. Only the current day is looked
    // at, so a day without a visit is not made up later.
    if (!granted && day > 0 && daysLeft() > 0) {
      const Prize gems{PrizeType::GEM, "", "", _reward.Amount};
      if (gems.ApplyReward(CurrencyLogCategory::PRIZE_MANAGER)) {
        // Recorded only after the gems were applied, and saved before the prize screen, so that
        // the next garage load finds the day granted.
        history.push_back({static_cast<uint8_t>(day), _reward.Amount});
        SaveHistory();
        if (OfferHooks::showPrizes) OfferHooks::showPrizes({gems.ToPrizeItem()});
      } else {
        // Offline: the day stays open for a later visit of the same day.
        platform::Log::Warning("{}: the gems of day {} could not be granted now", TypeName(type), day);
      }
    }
  }
  ShowRoboCat(OfferActive());
}

void OfferCrystal::ShowRoboCat(bool show) {
  // The held reference shows whether the cat exists, so repeated calls do not create a second one.
  if (show && !_roboCat) {
    _roboCat = platform::Ref<platform::GameObject>(platform::Resources::Instantiate(RoboCatPath));
  } else if (!show && _roboCat) {
    platform::Object::Destroy(_roboCat.Get());
    _roboCat = {};
  }
}

void OfferCrystal::OfferPurchased() {
  OfferBaseInAppTimed::OfferPurchased();
  // Read again here, so the grant does not depend on an earlier OfferActive having filled _items.
  _items = Prizes();
  if (!_items.empty()) {
    const Prize& main = _items.front();
    if (!main.ApplyReward(CurrencyLogCategory::PRIZE_MANAGER))
      platform::Log::Error("{}: the main prize could not be granted", TypeName(type));
    else if (OfferHooks::showPrizes)
      OfferHooks::showPrizes({main.ToPrizeItem()});
  }
  ShowRoboCat(false);
}

// --- The items sale.

bool OfferItemSale::OfferActive() { return !GunSale::GetAllOffers().empty(); }

bool OfferItemSale::IsAutoOpen() {
  const int32_t wins = OfferHooks::sessionWins ? OfferHooks::sessionWins() : 0;
  const bool afterAd = OfferHooks::aftermatchAdViewed && OfferHooks::aftermatchAdViewed();
  // Zero is even too, hence the separate test: 2 and 4 wins pass, 0 and 3 do not.
  return wins > 0 && wins % 2 == 0 && OfferActive() && !afterAd;
}

namespace OfferKinds {

Offer* Add(platform::GameObject& object, Offer::Type type) {
  Offer* offer = nullptr;
  switch (type) {
    case Offer::Type::Hamster:
      offer = object.AddComponent<OfferHamster>();
      break;
    case Offer::Type::Hamster2:
    case Offer::Type::Hamster3:
    case Offer::Type::Hamster4:
    case Offer::Type::HamsterTutorial:
      offer = object.AddComponent<OfferHamsterVorpity>();
      break;
    case Offer::Type::Necromancer:
    case Offer::Type::Necromancer2:
      offer = object.AddComponent<OfferNecromancer>();
      break;
    case Offer::Type::Blackmarket:
      offer = object.AddComponent<OfferBlackmarket>();
      break;
    case Offer::Type::Crystal:
      offer = object.AddComponent<OfferCrystal>();
      break;
    case Offer::Type::ItemsSale:
      offer = object.AddComponent<OfferItemSale>();
      break;
    // A kind without a case of its own ends up here as a plain timed offer.
    default:
      offer = object.AddComponent<OfferBaseInAppTimed>();
      break;
  }
  // The configuration keys are built from the type, so the offer must not be asked anything before
  // this.
  offer->SetType(type);
  return offer;
}

}  // namespace OfferKinds
