#pragma once
// The VIP subscription panel: one block per VIP product with its buy button, the countdown and
// the "VIP active" mark while VIP lasts, and an information tab. Opened with an optional
// action (parameter 0) that runs after a successful purchase, before the panel closes itself.
#include <functional>
#include <vector>

#include "core/TimeSpan.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "ui/menu/MenuBase.h"
#include "ui/vip/VipSubscribeBlock.h"

class PanelVipSubscribe : public MenuBase {
 public:
  static constexpr const char* PAY_INFO_KEY = "ui.vipmenu.payinformation";
  static constexpr const char* CANCELLATION_RULES_KEY = "ui.vipmenu.informationwindowoff";
  static constexpr int BlockCount = 2;

  MenuType Type() const override { return MenuType::VipSubscribe; }

  std::vector<platform::Ref<VipSubscribeBlock>> _vipSubscribeBlocks;
  platform::Ref<platform::UILabel> _labelVipTimer;
  platform::Ref<platform::GameObject> _vipActivated;
  platform::Ref<platform::GameObject> _infoTab;
  platform::Ref<platform::UILabel> _cancellationRules;

  void OnVipStatusChanged(bool haveVip);
  void OnVipTimerTick(TimeSpan timeLeft);
  void FillInfoTab();
  void OnInfoClicked();
  void TryClose() override;

  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  std::function<void()> _onSuccess;
  bool _subscribed = false;
};
