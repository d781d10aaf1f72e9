#pragma once
// The garage's VIP status widget: the countdown while VIP is active, the offer to buy it
// otherwise.
#include "core/TimeSpan.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

namespace UI::Vip {

class VipInfoWidget : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _labelVipTimer;
  platform::Ref<platform::GameObject> _activeVip, _inactiveVip;

  void OnVipStatusChanged(bool haveVip);
  void OnVipTimerTick(TimeSpan timeLeft);

  // The widget under the parent ("VipInfo"): the timer in its active part and the buy button
  // (opens the subscription panel) in its inactive part.
  static VipInfoWidget* Build(platform::GameObject& parent);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool _subscribed = false;
};

}  // namespace UI::Vip
