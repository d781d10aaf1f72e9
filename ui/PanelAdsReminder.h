#pragma once
// The last chance to watch the reward-multiplier video before leaving a match: the video
// button tells the finish screen (which starts the video) and closes the reminder; the close
// button runs the action the reminder was opened with (parameter 0: leaving the battle) and
// nothing else, so the reminder stays until that action's scene change removes it.
#include <functional>

#include "core/EventHandler.h"
#include "ui/menu/MenuBase.h"

class PanelAdsReminder : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_AdsReminder";
  static constexpr const char* ShowAdsButton = "ButtonShowAds";
  static constexpr const char* CloseButton = "ButtonClose";

  // Raised by the reminder's video button before it closes.
  static inline Event<PanelAdsReminder> OnShowAdsClicked{EventStart::Empty};
  static void ShowAdsClicked() { OnShowAdsClicked.Invoke(); }
  static void ResetForTests() { OnShowAdsClicked.Reset(); }

  MenuType Type() const override { return MenuType::AdsReminder; }

  static void BuildResource(platform::GameObject& root);

  void OnShowAdsClick();
  void Close() override;

 protected:
  void OnShow() override;

 private:
  std::function<void()> _closeAction;
};
