#pragma once
// Press and click relay for a UI control: the toolkit's press raises onPressDown, its release
// onPressUp, and a click onClick.
#include "core/EventHandler.h"
#include "platform/object/Component.h"

class ButtonEvent : public platform::Component {
 public:
  ButtonEvent();
  ButtonEvent(const ButtonEvent& other);

  EventHandler<> onPressDown{EventStart::Empty};
  EventHandler<> onPressUp{EventStart::Empty};
  EventHandler<> onClick{EventStart::Empty};

 private:
  void RegisterHandlers();
};
