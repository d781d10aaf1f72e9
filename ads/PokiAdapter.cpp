/*
 * Shows ads as breaks of the web portal. A request saves the game settings, stores its callback
 * and ad kind in members and starts the break; the portal then calls the matching completion
 * method, which restores the settings and takes the callback out. _settingsSaved pairs one save
 * with one restore.
 */
#include "ads/PokiAdapter.h"

#include <utility>

#include "ads/AdsHooks.h"
#include "platform/log/Log.h"
#include "platform/services/WebPortal.h"

// A break asked for while another runs keeps the settings saved by the first: saving again
// would remember the paused, muted state and restore that.
void PokiAdapter::SaveGameSettings() {
  if (_settingsSaved) return;
  _settingsSaved = true;
  if (AdsHooks::saveGameSettings) AdsHooks::saveGameSettings();
}

void PokiAdapter::RestoreGameSettings() {
  // A completion with no save before it has nothing to put back, so the hook runs once for a save.
  if (!_settingsSaved) return;
  _settingsSaved = false;
  if (AdsHooks::restoreGameSettings) AdsHooks::restoreGameSettings();
}

void PokiAdapter::Init(Action callback) {
  _skippableAdsAllowToSkip = MaxSkippableAdsAllowToSkip;
  if (callback) callback();
}

void PokiAdapter::ShowRewarded(Action successCallback, Action, Action, Action, Action, Action) {
  platform::Log::Info("[PokiAdapter::Show] the portal was asked for a rewarded break");
  SaveGameSettings();
  _callback = std::move(successCallback);
  _adsType = AdsType::Rewarded;
  platform::WebPortal::RewardedBreak(&PokiAdapter::RewardedBreakComplete);
}

void PokiAdapter::ShowSkipped(Action callback, Action, Action, Action, Action) {
  // Init fills this allowance and each commercial break takes one from it. At zero the callback
  // runs at once, so the caller carries on as if a break had ended.
  if (_skippableAdsAllowToSkip <= 0) {
    if (callback) callback();
    return;
  }
  --_skippableAdsAllowToSkip;
  platform::Log::Info("[PokiAdapter::ShowSkipped] the portal was asked for a commercial break");
  SaveGameSettings();
  _adsType = AdsType::Skipped;
  _callback = std::move(callback);
  platform::WebPortal::CommercialBreak(&PokiAdapter::CommercialBreakComplete);
}

void PokiAdapter::RewardedBreakComplete(bool withReward) {
  // Restored first, so that the callback already runs under the player's own settings.
  RestoreGameSettings();
  platform::Log::Info("[PokiAdapter::RewardedBreakComplete] the break has ended");
  // Emptied before the call, so a callback that asks for another break can store its own without
  // losing it afterwards.
  Action callback = std::exchange(_callback, nullptr);
  if ((withReward || _adsType == AdsType::Skipped) && callback) callback();
}

void PokiAdapter::CommercialBreakComplete() {
  RestoreGameSettings();
  platform::Log::Info("[PokiAdapter::CommercialBreakComplete] the break has ended");
  if (Action callback = std::exchange(_callback, nullptr)) callback();
}

void PokiAdapter::ResetForTests() {
  PokiGuid.clear();
  _skippableAdsAllowToSkip = 0;
  _adsType = AdsType::Rewarded;
  _callback = nullptr;
  _settingsSaved = false;
}
