/*
 * Shows the VIP products for sale and keeps the status mark and countdown in step with
 * VipController. BuildResource creates the widgets once, and OnShow fills them, wraps the opener's
 * action and subscribes to the controller's events. A buy click passes that wrapped action to
 * Purchase, which is how a success comes back to close the panel. OnDestroy undoes the
 * subscription.
 */
#include "ui/vip/PanelVipSubscribe.h"

#include "platform/ui/Localization.h"
#include "rewards/VipController.h"
#include "ui/MenuPanelFactory.h"
#include "ui/menu/MenuParameter.h"

namespace {
// Falls back to the key itself when there is no translation, so a gap shows up as readable text.
std::string Text(const char* key) {
  return platform::Localization::Exists(key) ? platform::Localization::Get(key) : std::string(key);
}
}  // namespace

void PanelVipSubscribe::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<PanelVipSubscribe>();
  for (int i = 0; i < BlockCount; ++i) panel->_vipSubscribeBlocks.emplace_back(VipSubscribeBlock::Build(root, i));
  panel->_labelVipTimer = MenuPanelFactory::AddLabel(&root, "VipTimer", "");
  panel->_vipActivated = &MenuPanelFactory::AddLabel(&root, "VipActivated", "VIP")->GetGameObject();
  platform::GameObject* info = platform::GameObject::Create("InfoTab");
  info->GetTransform().SetParent(&root.GetTransform(), false);
  panel->_infoTab = info;
  panel->_cancellationRules = MenuPanelFactory::AddLabel(info, "CancellationRules", "");
  platform::Ref<PanelVipSubscribe> self(panel);
  MenuPanelFactory::AddButton(&root, "ButtonInfo", "i", [self] {
    if (self) self->OnInfoClicked();
  });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "X", [self] {
    if (self) self->TryClose();
  });
}

void PanelVipSubscribe::OnShow() {
  // Stands in when the panel was opened without parameters. It is static so that the reference
  // below has a lasting object to bind to.
  static const std::vector<std::any> none;
  const std::vector<std::any>& parameters = Params() && Params()->Parameters ? *Params()->Parameters : none;
  _onSuccess = MenuParameter::Get<std::function<void()>>(parameters, 0, nullptr);
  // A successful purchase runs the opener's action, then closes the panel.
  platform::Ref<PanelVipSubscribe> self(this);
  // The opener's action runs whether or not the panel still exists, and only the closing depends
  // on it. The Ref is there because the purchase can finish after the panel has gone. Each show
  // reads the parameter afresh, so wrappers do not pile up.
  _onSuccess = [then = std::move(_onSuccess), self] {
    if (then) then();
    if (PanelVipSubscribe* panel = self.Get()) panel->Close();
  };
  VipController& vip = VipController::Instance();
  // OnShow can run more than once for one panel, and a second Add would register the same handlers
  // again.
  if (!_subscribed) {
    vip.VipStatusChanged.Add(Listener<bool>(this, &PanelVipSubscribe::OnVipStatusChanged));
    vip.VipTimerTick.Add(Listener<TimeSpan>(this, &PanelVipSubscribe::OnVipTimerTick));
    _subscribed = true;
  }
  // A layout with more blocks than products leaves the extra blocks hidden.
  const std::vector<VipSystem::VipProduct>& products = vip.Products();
  for (size_t i = 0; i < _vipSubscribeBlocks.size(); ++i) {
    VipSubscribeBlock* block = _vipSubscribeBlocks[i].Get();
    if (!block) continue;
    // With one product and two blocks, block 0 is shown and filled while block 1 is hidden and
    // skipped. Products beyond the last block are not displayed.
    block->GetGameObject().SetActive(i < products.size());
    if (i >= products.size()) continue;
    const VipSystem::VipProduct product = products[i];
    // The product is captured by value because the click comes long after this loop. The success
    // action is read from the panel at click time, so it belongs to the latest show.
    block->Init(product, [product, self] {
      if (PanelVipSubscribe* panel = self.Get()) VipController::Instance().Purchase(product, panel->_onSuccess);
    });
  }
  // The handlers are called by hand once, so the panel shows the current state without waiting for
  // the next event.
  OnVipStatusChanged(vip.HaveVip());
  OnVipTimerTick(vip.TimeLeft());
  FillInfoTab();
}

void PanelVipSubscribe::OnVipStatusChanged(bool haveVip) {
  if (auto* mark = _vipActivated.Get()) mark->SetActive(haveVip);
  if (auto* label = _labelVipTimer.Get()) label->GetGameObject().SetActive(haveVip);
}

void PanelVipSubscribe::OnVipTimerTick(TimeSpan timeLeft) {
  if (auto* label = _labelVipTimer.Get()) label->SetText(VipController::GetFormattedTimer(timeLeft));
}

void PanelVipSubscribe::FillInfoTab() {
  // The tab starts hidden on every show, even if it was open when the panel was last left.
  if (auto* tab = _infoTab.Get()) tab->SetActive(false);
  if (auto* label = _cancellationRules.Get()) label->SetText(Text(PAY_INFO_KEY) + " " + Text(CANCELLATION_RULES_KEY));
}

void PanelVipSubscribe::OnInfoClicked() {
  if (auto* tab = _infoTab.Get()) tab->SetActive(true);
}

// With the information tab open, the first close request only hides the tab, and the next one
// reaches the base class and the panel.
void PanelVipSubscribe::TryClose() {
  if (auto* tab = _infoTab.Get(); tab && tab->ActiveSelf()) {
    tab->SetActive(false);
    return;
  }
  MenuBase::TryClose();
}

void PanelVipSubscribe::OnDestroy() {
  // The Exists test comes first so that teardown does not call Instance() once the controller is
  // gone.
  if (_subscribed && VipController::Exists()) {
    VipController::Instance().VipStatusChanged.Remove(ListenerKey::Of(this, &PanelVipSubscribe::OnVipStatusChanged));
    VipController::Instance().VipTimerTick.Remove(ListenerKey::Of(this, &PanelVipSubscribe::OnVipTimerTick));
  }
  // Lets go of whatever the opener's action had captured.
  _onSuccess = nullptr;
}
