#include "builder/ButtonCancelEvent.h"

#include "core/Events.h"

ButtonCancelEvent::ButtonCancelEvent() { RegisterMessage("OnClick", [this] { OnClick(); }); }

// A copy (a panel template instantiated) listens on its own behalf.
ButtonCancelEvent::ButtonCancelEvent(const ButtonCancelEvent& other) : platform::Component(other) {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

void ButtonCancelEvent::OnClick() { Events::CancelButton(); }
