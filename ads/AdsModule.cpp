/*
 * Connects the ads folder to the rest of the client: it fills the hooks through which deals and
 * chests reach ads, adds the folder's start-up steps and lists its reset functions. The hooks are
 * static function objects, so callers reach the ad code without including it.
 */
#include "ads/AdsModule.h"

#include "ads/AdsBannerDisplayer.h"
#include "ads/AdsHooks.h"
#include "ads/AdvertisingViewer.h"
#include "rewards/ChestsPrizesHandler.h"
#include "rewards/DealHooks.h"
#include "ads/AnalyticsManager.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "ads/GdprStep.h"
#include "ads/InitAdjustStep.h"
#include "ads/InitAdsStep.h"
#include "ads/InitAnalyticsStep.h"
#include "ads/PokiAdapter.h"
#include "ads/ServiceKeys.h"
#include "core/GameModules.h"

namespace AdsModule {

void Register(GameModules& modules) {
  // The item tries watch their ads through the orchestrator, which grants only on success.
  DealHooks::showRewardedAd = [](int32_t startEvent, int32_t category, std::function<void()> onSuccess) {
    AdvertisingViewer::SendAdsStartAnalytics(startEvent);
    // The category crosses the hook as a plain integer and is cast unchecked, so callers must pass
    // a value of AdViewCategory. Leaving out the other callbacks selects the default handlers of
    // PrepareToShow.
    AdvertisingViewer::Instance().PrepareToShow(static_cast<AdViewCategory>(category), std::move(onSuccess));
  };
  DealHooks::adWatched = [](int32_t event) { AdvertisingViewer::SendAdsAnalyticsWithParameters(event); };
  // The garage's free rare chest.
  AdsHooks::canViewChestAd = [] { return ChestsPrizesHandler::Instance().IsCanVewAds(); };
  AdsHooks::openChestForAd = [] {
    ChestsPrizesHandler::ShowPrizesProcess(ChestsPrizesHandler::Instance().TryOpenChestForAds());
  };
  modules.AddStep(5, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<InitAnalyticsStep>(order); });
  // The consent step carries a lower number, 125, than attribution at 130 and ads at 140.
  modules.AddStep(125, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<GdprStep>(order); });
  modules.AddStep(130, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<InitAdjustStep>(order); });
  modules.AddStep(140, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<InitAdsStep>(order); });
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&AnalyticsManager::ResetForTests);
  modules.AddReset(&FirebaseAnalyticsEventManager::ResetForTests);
  modules.AddReset(&PokiAdapter::ResetForTests);
  modules.AddReset(&AdvertisingViewer::ResetForTests);
  // The displayer holds its own shared pointer to an ad service, so resetting the viewer alone
  // would not release that service.
  modules.AddReset(&AdsBannerDisplayer::ResetForTests);
  modules.AddReset(&AdsHooks::ResetForTests);
  modules.AddReset(&ServiceKeys::ResetForTests);
}

}  // namespace AdsModule
