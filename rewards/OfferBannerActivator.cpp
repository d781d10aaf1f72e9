/*
 * Polls on a countdown in frame time and copies the state of the registered offer to the banner.
 */
#include "rewards/OfferBannerActivator.h"

#include "platform/time/Time.h"
#include "rewards/OfferHooks.h"
#include "rewards/OffersManager.h"

void OfferBannerActivator::Start() {
  timer = timerDefault;
  Check();
}

void OfferBannerActivator::Update() {
  timer -= platform::Time::DeltaTime();
  if (timer > 0) return;
  Check();
  timer = timerDefault;
}

void OfferBannerActivator::Check() {
  platform::GameObject* banner = offerBanner.Get();
  if (!banner) return;
  Offer* offer = OffersManager::Find(Offer::Type::ItemsSale);
  // An unset tutorialFinished hook counts as not finished, so the banner stays hidden.
  const bool show = offer && offer->OfferActive() && OfferHooks::tutorialFinished && OfferHooks::tutorialFinished();
  banner->SetActive(show);
}
