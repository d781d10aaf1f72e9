/*
 * Runs the given action at once, before returning; an empty one is ignored.
 */
#include "ads/BeforeMatchAdsController.h"

void BeforeMatchAdsController::TryShowAdsBeforeMatch(const std::function<void()>& action) {
  if (action) action();
}
