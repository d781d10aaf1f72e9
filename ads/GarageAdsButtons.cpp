/*
 * Decides when the garage's ad buttons show and what a click on them does. Awake sets the buttons
 * and then subscribes to the notifications that set them again. A chest click hides its button,
 * starts a timer that brings it back and asks AdvertisingViewer for an ad, whose callback opens
 * the chest and checks the buttons once more.
 */
#include "ads/GarageAdsButtons.h"

#include "ads/AdsHooks.h"
#include "ads/AdvertisingViewer.h"
#include "ads/TovrinsHelper.h"
#include "core/QuelYielders.h"

namespace {
// The server's ad-event numbers of the rare chest (its start code is 50 higher).
constexpr int kChestRareAdvStart = 260;
constexpr int kChestRareAdv = 210;
// An unset hook counts as "no", so the buttons are hidden rather than shown when the tutorial
// state can't be asked.
bool TutorialFinished() { return AdsHooks::tutorialFinished && AdsHooks::tutorialFinished(); }
bool CanViewChestAd() { return AdsHooks::canViewChestAd && AdsHooks::canViewChestAd(); }
}  // namespace

void GarageAdsButtons::Awake() {
  CheckButtonActive();
  AdsHooks::tutorialStageChanged += {this, &GarageAdsButtons::CheckButtonActive};
  AdvertisingViewer::Instance().RewardAdLoaded += {this, &GarageAdsButtons::CheckRouletteButton};
}

void GarageAdsButtons::OnDestroy() {
  // Has to mirror Awake pair by pair; a subscription left behind would call into a destroyed
  // component.
  AdsHooks::tutorialStageChanged -= {this, &GarageAdsButtons::CheckButtonActive};
  AdvertisingViewer::Instance().RewardAdLoaded -= {this, &GarageAdsButtons::CheckRouletteButton};
}

void GarageAdsButtons::CheckButtonActive() {
  if (platform::GameObject* chest = garageChestButton.Get()) chest->SetActive(TutorialFinished() && CanViewChestAd());
  CheckRouletteButton();
}

void GarageAdsButtons::CheckRouletteButton() {
  if (platform::GameObject* roulette = adsRouletteButton.Get()) roulette->SetActive(TutorialFinished());
}

void GarageAdsButtons::OnButtonChestClick() {
  // Asked again at the click, since the answer may have changed after the button was last set.
  if (!CanViewChestAd()) return;
  AdvertisingViewer::SendAdsStartAnalytics(kChestRareAdvStart);
  if (platform::GameObject* chest = garageChestButton.Get()) chest->SetActive(false);
  // Brings the button back by itself, so it doesn't stay hidden if the ad's callback never runs.
  StartTask(ShowChestButtonAfter(3.0f));
  // The garage may be gone when the ad ends. The callback therefore tests this reference before it
  // touches the buttons, while the chest is opened and the event sent in either case.
  platform::Ref<GarageAdsButtons> self(this);
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::OpenChest, [self] {
    if (AdsHooks::openChestForAd) AdsHooks::openChestForAd();
    if (self) self->CheckButtonActive();
    AdvertisingViewer::SendAdsAnalyticsWithParameters(kChestRareAdv);
  });
}

platform::Task GarageAdsButtons::ShowChestButtonAfter(float seconds) {
  const auto& wait = QuelYielders::WaitForSecondsRealTime(seconds);
  co_await wait;
  if (platform::GameObject* chest = garageChestButton.Get()) chest->SetActive(true);
}

void GarageAdsButtons::OnOfferwallClick() { TovrinsHelper::Open(); }

void GarageAdsButtons::OnRouletteClick() {
  if (AdsHooks::openMenu) AdsHooks::openMenu(MenuType::AdsRoulette);
}
