#pragma once
// One mode tile of the mode choice. The selected tile reveals its own controls (its room-list
// button, its description and its selection frame) and cannot be clicked again; a click on a
// hidden tile tells the listeners of OnShowModeButtonClick, which select it. Main thread only.
#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace Scripts::UI::BattleMode {

class ChoiceModeHub : public platform::Component {
 public:
  bool _defaultSelect = false;
  platform::Ref<platform::UIButton> _modeSwitchButton;
  platform::Ref<platform::UIButton> _roomsListOpenButton;
  platform::Ref<platform::UILabel> _modeDescriptionLabel;
  platform::Ref<platform::GameObject> _modeButtonSelection;

  // Raised with the clicked tile.
  EventHandler<ChoiceModeHub*> OnShowModeButtonClick{EventStart::Empty};

  void Show();
  void Hide();
  void OnShowButtonClickCallback();
  bool Shown() const { return _shown; }

 protected:
  void OnEnable() override;

 private:
  void SetRevealed(bool revealed);

  bool _shown = false;
  // The click handler joins the switch button once, however often the tile is enabled.
  bool _listening = false;
};

}  // namespace Scripts::UI::BattleMode
