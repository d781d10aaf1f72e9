/*
 * Holds one reference per offer kind and runs the garage's passes over them. Each pass works on
 * the list from All(), which leaves out entries whose object is gone and is a copy, so a change to
 * the registry during a pass does not disturb the loop.
 */
#include "rewards/OffersManager.h"

#include <algorithm>
#include <any>

#include "core/ServiceCallLog.h"
#include "rewards/OfferBaseInApp.h"
#include "rewards/OfferHooks.h"

namespace {
auto Entry(std::vector<std::pair<Offer::Type, platform::Ref<Offer>>>& all, Offer::Type type) {
  return std::find_if(all.begin(), all.end(), [type](const auto& entry) { return entry.first == type; });
}
}  // namespace

void OffersManager::TryAdd(Offer::Type type, Offer* offer) {
  if (!offer) return;
  auto it = Entry(_all, type);
  if (it != _all.end()) {
    // Replacing in place keeps the position, which decides ties for the mini banner and which
    // offer opens first.
    it->second = platform::Ref<Offer>(offer);
    return;
  }
  _all.emplace_back(type, platform::Ref<Offer>(offer));
}

void OffersManager::TryRemove(Offer::Type type) {
  auto it = Entry(_all, type);
  if (it != _all.end()) _all.erase(it);
}

Offer* OffersManager::Find(Offer::Type type) {
  auto it = Entry(_all, type);
  return it == _all.end() ? nullptr : it->second.Get();
}

std::vector<Offer*> OffersManager::All() {
  std::vector<Offer*> live;
  for (const auto& [type, offer] : _all)
    if (Offer* object = offer.Get()) live.push_back(object);
  return live;
}

void OffersManager::OnGarageLoad() {
  ++garageLoads;
  OfferBaseInApp* best = nullptr;
  int32_t bestLevel = -1;
  for (Offer* offer : All()) {
    if (!offer->OfferActive()) continue;
    offer->OnGarageStarted();
    auto* inApp = dynamic_cast<OfferBaseInApp*>(offer);
    if (!inApp) continue;
    // Starting at -1 lets level 0 win, and the strict comparison keeps the first of equals: levels
    // 5, 10, 10 pick the second offer.
    if (inApp->MinLevelForShow() > bestLevel) {
      bestLevel = inApp->MinLevelForShow();
      best = inApp;
    }
    inApp->SubscribeToPurchases();
  }
  if (best) best->TryShowMini();
}

void OffersManager::AutoOpenPanel() {
  ServiceCallLog::Record("OffersManager.AutoOpenPanel");
  if (!IsHaveActiveOffers()) return;
  for (Offer* offer : All()) {
    if (!offer->IsAutoOpen() || offer->isShown) continue;
    ++autoOpens;
    OfferHooks::OpenMenu(MenuType::OffersPanel, {offer->type});
    return;
  }
}

bool OffersManager::IsHaveActiveOffers() {
  const std::vector<Offer*> live = All();
  return std::any_of(live.begin(), live.end(), [](Offer* offer) { return offer->OfferActive(); });
}

bool OffersManager::IsAnyOfferPurchased() {
  for (Offer* offer : All()) {
    auto* inApp = dynamic_cast<OfferBaseInApp*>(offer);
    // The product itself, not the kind's rule (the first-purchase pack asks this very question).
    if (inApp && inApp->OfferBaseInApp::AlreadyPurchased()) return true;
  }
  return false;
}
