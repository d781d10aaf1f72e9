#include "ui/battle/ChoiceModeHub.h"

#include <vector>

#include "platform/object/GameObject.h"

namespace Scripts::UI::BattleMode {

void ChoiceModeHub::OnEnable() {
  if (_defaultSelect) Show();
  else Hide();
  if (_modeSwitchButton && !_listening) {
    _listening = true;
    platform::Ref<ChoiceModeHub> self(this);
    _modeSwitchButton->onClick.push_back([self] {
      if (self) self->OnShowButtonClickCallback();
    });
  }
}

void ChoiceModeHub::Show() { SetRevealed(true); }

void ChoiceModeHub::Hide() { SetRevealed(false); }

void ChoiceModeHub::SetRevealed(bool revealed) {
  _shown = revealed;
  if (_roomsListOpenButton) _roomsListOpenButton->GetGameObject().SetActive(revealed);
  if (_modeDescriptionLabel) _modeDescriptionLabel->GetGameObject().SetActive(revealed);
  if (_modeButtonSelection) _modeButtonSelection->SetActive(revealed);
  // The tile's own click box (the first button on the tile or below it) stops answering while
  // the tile is the selected one.
  const std::vector<platform::UIButton*> boxes = GetComponentsInChildren<platform::UIButton>(true);
  if (!boxes.empty()) boxes.front()->SetIsEnabled(!revealed);
}

void ChoiceModeHub::OnShowButtonClickCallback() {
  if (OnShowModeButtonClick.Count() > 0) OnShowModeButtonClick.Invoke(this);
}

}  // namespace Scripts::UI::BattleMode
