#pragma once
// The interstitial before a match started from the mode choice. There is no interstitial on
// a desktop build: the continuation runs at once.
#include <functional>

#include "core/Singleton.h"

class BeforeMatchAdsController : public Singleton<BeforeMatchAdsController> {
 public:
  // Runs the action, after the interstitial when one is due.
  void TryShowAdsBeforeMatch(const std::function<void()>& action);
};
