#pragma once
// An on-screen action button of the battle HUD: it raises OnClicked with its action on press
// (true) and on release (false). Disabling the fire button ends a held fire.
#include "core/EventHandler.h"
#include "core/GlobalVariables.h"
#include "platform/object/Component.h"

class ActionButton : public platform::Component {
 public:
  enum class ActionType { None = -1, Fire = 0, Jump = 1, Reload = 2, Scope = 3 };

  ActionType type = ActionType::None;  // the button's _buttonType
  // (action, pressed); adding and removing swap in a new list, so a raise is never disturbed.
  EventHandler<ActionType, bool> OnClicked{EventStart::Empty};

  // The touch on the button went down (true) or up (false).
  void Press(bool pressed) { OnClicked.Invoke(type, pressed); }

 protected:
  void OnDisable() override {
    if (type == ActionType::Fire) GlobalVariables::isFire = false;
  }
};
