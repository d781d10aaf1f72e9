/*
 * Builds a two-button panel whose close action is read anew from the menu parameters at each show.
 */
#include "ui/PanelAdsReminder.h"

#include "platform/ui/Localization.h"
#include "ui/MenuPanelFactory.h"
#include "ui/menu/MenuParameter.h"

void PanelAdsReminder::BuildResource(platform::GameObject& root) {
  platform::Ref<PanelAdsReminder> self(root.GetComponent<PanelAdsReminder>());
  MenuPanelFactory::AddButton(&root, ShowAdsButton, "Watch the video", [self] {
    if (self) self->OnShowAdsClick();
  });
  MenuPanelFactory::AddButton(&root, CloseButton, "Leave", [self] {
    if (self) self->Close();
  });
}

void PanelAdsReminder::OnShow() {
  static const std::vector<std::any> none;
  const std::vector<std::any>& parameters = Params() && Params()->Parameters ? *Params()->Parameters : none;
  // Without parameters this gives the nullptr default, and Close then does nothing.
  _closeAction = MenuParameter::Get<std::function<void()>>(parameters, 0, nullptr);
}

void PanelAdsReminder::OnShowAdsClick() {
  ShowAdsClicked();
  // The base Close is named outright, because this class's own Close would run the leave action.
  MenuBase::Close();
}

void PanelAdsReminder::Close() {
  // Runs a copy, so the action outlives the member if it destroys the panel.
  if (const std::function<void()> action = _closeAction) action();
}
