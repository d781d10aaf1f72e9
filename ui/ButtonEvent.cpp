/*
 * Binds the "OnPress" and "OnClick" messages to lambdas that capture this instance, which is why
 * both constructors register their own.
 */
#include "ui/ButtonEvent.h"

#include <any>

// Registered at construction: a clone does not carry the original's handlers.
ButtonEvent::ButtonEvent() { RegisterHandlers(); }

ButtonEvent::ButtonEvent(const ButtonEvent& other)
    : Component(other), onPressDown(other.onPressDown), onPressUp(other.onPressUp), onClick(other.onClick) {
  RegisterHandlers();
}

void ButtonEvent::RegisterHandlers() {
  RegisterMessage("OnPress", [this](const std::any& argument) {
    const bool* pressed = std::any_cast<bool>(&argument);
    // A message without a bool argument counts as a press; just an explicit false raises
    // onPressUp.
    if (!pressed || *pressed)
      onPressDown.Invoke();
    else
      onPressUp.Invoke();
  });
  RegisterMessage("OnClick", [this] { onClick.Invoke(); });
}
