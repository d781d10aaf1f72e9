/*
 * Decides whether a store product may be offered by running a chain of checks whose last step
 * writes the player's record, so even asking can change stored data. MaxLevelPass,
 * AlreadyPurchased and RegisterOffer are virtual, which lets a derived kind change one rule and
 * keep the chain. A purchase updates the record, saves, and then raises the event on which
 * subscribed offers check their mini banner again.
 */
#include "rewards/OfferBaseInApp.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "core/Events.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "rewards/OfferHooks.h"
#include "rewards/OffersManager.h"

namespace {
// Why an offer is not active; in the plain log, so that a run shows which offers it passed over.
void LogOffer(const Offer& offer, std::string_view why) { platform::Log::Info("{}{}", Offer::TypeName(offer.type), why); }
}  // namespace

std::string OfferBaseInApp::ConfigKey(std::string_view suffix) const {
  return fmt::format("Offer{}{}", TypeName(type), suffix);
}

int32_t OfferBaseInApp::MinLevelForShow() const { return PropManager::GetConfigInt(ConfigKeyLevel(), 0); }
bool OfferBaseInApp::Enabled() const { return PropManager::GetConfigBool(ConfigKeyEnabled()); }

std::vector<Prize> OfferBaseInApp::Prizes() const {
  const std::string text = PropManager::GetConfigurationString(ConfigKeyPrizes());
  if (text.empty()) return {};
  return Prize::ParseList(text);
}

bool OfferBaseInApp::OfferActive() {
  if (!Enabled()) return false;
  if (!CheckPlatform()) {
    LogOffer(*this, " : False, by platform");
    return false;
  }
  if (!MaxLevelPass()) {
    LogOffer(*this, " False, by max level");
    return false;
  }
  if (AlreadyPurchased()) {
    LogOffer(*this, " False, already purchased");
    return false;
  }
  const std::vector<Prize> prizes = Prizes();
  if (prizes.empty()) return false;  // no list (or none that reads): nothing to sell
  // One owned gun or armor closes the whole pack; owned prizes of other types do not count.
  const bool owned = std::any_of(prizes.begin(), prizes.end(), [](const Prize& prize) {
    return (prize.type == PrizeType::GUN || prize.type == PrizeType::ARMOR) && prize.WeHaveThis();
  });
  if (owned) {
    LogOffer(*this, " False, we have gun or armor from offer");
    return false;
  }
  RegisterOffer();
  return true;
}

// The bound is exclusive: with MaxLevel 10 a level 9 player passes and a level 10 player does not.
bool OfferBaseInApp::MaxLevelPass() { return OfferHooks::PlayerLevel() < PropManager::GetConfigInt(ConfigKeyMaxLevel(), 0); }

bool OfferBaseInApp::AlreadyPurchased() {
  return !inAppId.empty() && OfferHooks::isInAppPurchased && OfferHooks::isInAppPurchased(inAppId);
}

OfferDataLoader::UserOffer* OfferBaseInApp::Data() const { return OfferDataLoader::Find(static_cast<uint8_t>(type)); }

// Adding a record may move the others in memory, so a pointer taken from Data() before this call
// must not be used after it.
void OfferBaseInApp::CreateRecord(const DateTime& end) {
  OfferDataLoader::UserData.push_back({static_cast<uint8_t>(type), static_cast<uint8_t>(State::Shown),
                                       GetServerDateTime::dtm, end});
  SaveData();
}

void OfferBaseInApp::RegisterOffer() {
  if (Data()) return;
  CreateRecord(GetServerDateTime::dtm);
}

void OfferBaseInApp::OfferPurchased() {
  if (OfferDataLoader::UserOffer* data = Data()) {
    data->Id = static_cast<uint8_t>(type);
    data->End = GetServerDateTime::dtm;
    data->State = static_cast<uint8_t>(State::Purchased);
  }
  if (OfferHooks::offerBought) OfferHooks::offerBought(inAppId);
  SaveData();
  Events::OnAnyOfferByed();
}

// OfferActive must come first, because a passing check creates the record that Data() then finds.
void OfferBaseInApp::TryShowMini() { ShowMini(OfferActive() && Data() != nullptr); }

void OfferBaseInApp::SubscribeToPurchases() {
  if (_subscribed) return;
  _subscribed = true;
  Events::onAnyOfferByed.Add(Listener<>(this, &OfferBaseInApp::TryShowMini));
}

void OfferBaseInApp::OnDestroy() {
  // The event's listener points at this object, so it has to go before the object does.
  if (_subscribed) Events::onAnyOfferByed.Remove(ListenerKey::Of(this, &OfferBaseInApp::TryShowMini));
  Offer::OnDestroy();
}

bool OfferBaseInApp::SomeOfferPurchased() { return OffersManager::IsAnyOfferPurchased(); }
