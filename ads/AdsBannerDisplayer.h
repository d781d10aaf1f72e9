#pragma once
// The ad banner at the top of the screen.
#include "platform/services/AdsMediation.h"

class AdsBannerDisplayer {
 public:
  static constexpr const char* BannerUnit = "banner";
  static void ShowBanner() { platform::AdsMediation::ShowBanner(BannerUnit); }
  static void HideBanner() { platform::AdsMediation::HideBanner(BannerUnit); }
};
