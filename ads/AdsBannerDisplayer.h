#pragma once
// The ad banner. Least form: a desktop build has no ad service, so wanting and hiding it is
// recorded.
#include "core/ServiceCallLog.h"

class AdsBannerDisplayer {
 public:
  static void ShowBanner() { ServiceCallLog::Record("AdsBannerDisplayer.ShowBanner"); }
  static void HideBanner() { ServiceCallLog::Record("AdsBannerDisplayer.HideBanner"); }
};
