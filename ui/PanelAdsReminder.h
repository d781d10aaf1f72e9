#pragma once
// The reminder that a video would multiply the match reward. Least form: its video button's
// notice, which the finish screens listen to.
#include "core/EventHandler.h"

class PanelAdsReminder {
 public:
  PanelAdsReminder() = delete;
  // Raised by the reminder's video button before it closes.
  static inline Event<PanelAdsReminder> OnShowAdsClicked{EventStart::Empty};
  // The video button.
  static void ShowAdsClicked() { OnShowAdsClicked.Invoke(); }
  static void ResetForTests() { OnShowAdsClicked.Reset(); }
};
