/*
 * Shows a message in place of an ad and answers at once: a rewarded request through its fail
 * callback, a skippable one through its first callback.
 */
#include "ads/AdsManager.h"
#include "core/PropManager.h"

void MockAdsManager::ShowRewarded(Action, Action failCallback, Action, Action, Action, Action) {
  PropManager::SendGlobalMessage("Ad reward Show", 2.0f);
  if (failCallback) failCallback();
}

void MockAdsManager::ShowSkipped(Action callback, Action, Action, Action, Action) {
  PropManager::SendGlobalMessage("Ad inter Show", 2.0f);
  if (callback) callback();
}
