#pragma once
// On a cancel button: its click raises the cancel notification, which whatever waits behind
// the button (a reconnect, for one) follows.
#include "platform/object/Component.h"

class ButtonCancelEvent : public platform::Component {
 public:
  ButtonCancelEvent();
  ButtonCancelEvent(const ButtonCancelEvent& other);

  void OnClick();
};
