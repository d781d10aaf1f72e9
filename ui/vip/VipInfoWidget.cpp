/*
 * Mirrors the VIP state in a small widget with two parts, one for active VIP and one offering it.
 * Build creates both parts and stores them in the component. Start subscribes to VipController and
 * shows the present state, after which the controller's events drive the two handlers until
 * OnDestroy removes them.
 */
#include "ui/vip/VipInfoWidget.h"

#include "rewards/VipController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"

namespace UI::Vip {

void VipInfoWidget::Start() {
  VipController& vip = VipController::Instance();
  vip.VipStatusChanged.Add(Listener<bool>(this, &VipInfoWidget::OnVipStatusChanged));
  vip.VipTimerTick.Add(Listener<TimeSpan>(this, &VipInfoWidget::OnVipTimerTick));
  _subscribed = true;
  // The first values are pulled directly, as the subscription alone would leave both parts visible
  // until an event arrives.
  OnVipStatusChanged(vip.HaveVip());
  OnVipTimerTick(vip.TimeLeft());
}

void VipInfoWidget::OnDestroy() {
  // Skips the removal if Start never ran or the controller no longer exists.
  if (!_subscribed || !VipController::Exists()) return;
  VipController::Instance().VipStatusChanged.Remove(ListenerKey::Of(this, &VipInfoWidget::OnVipStatusChanged));
  VipController::Instance().VipTimerTick.Remove(ListenerKey::Of(this, &VipInfoWidget::OnVipTimerTick));
}

void VipInfoWidget::OnVipStatusChanged(bool haveVip) {
  // The two parts get opposite values, so one is switched on whenever the other is switched off.
  if (auto* active = _activeVip.Get()) active->SetActive(haveVip);
  if (auto* inactive = _inactiveVip.Get()) inactive->SetActive(!haveVip);
}

void VipInfoWidget::OnVipTimerTick(TimeSpan timeLeft) {
  if (auto* label = _labelVipTimer.Get()) label->SetText(VipController::GetFormattedTimer(timeLeft));
}

VipInfoWidget* VipInfoWidget::Build(platform::GameObject& parent) {
  platform::GameObject* root = platform::GameObject::Create("VipInfo");
  root->GetTransform().SetParent(&parent.GetTransform(), false);
  platform::GameObject* active = platform::GameObject::Create("Active");
  active->GetTransform().SetParent(&root->GetTransform(), false);
  platform::GameObject* inactive = platform::GameObject::Create("Inactive");
  inactive->GetTransform().SetParent(&root->GetTransform(), false);
  auto* widget = root->AddComponent<VipInfoWidget>();
  // These references have to be set before Start runs, because the handlers silently skip a
  // missing part.
  widget->_activeVip = active;
  widget->_inactiveVip = inactive;
  // The label hangs under the active part, so it disappears with it and needs no switching of its
  // own.
  widget->_labelVipTimer = MenuPanelFactory::AddLabel(active, "VipTimer", "");
  MenuPanelFactory::AddButton(inactive, "ButtonVip", "VIP", [] { MenuEvents::OpenMenuEvent(MenuType::VipSubscribe); });
  return widget;
}

}  // namespace UI::Vip
