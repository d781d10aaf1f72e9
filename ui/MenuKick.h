#pragma once
// The screen shown to a player the room kicked out: its text, and the exit that ends the
// program.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
}

class MenuKick : public platform::Component {
 public:
  static constexpr const char* TextKey = "0783";

  platform::Ref<platform::UILabel> _text;

  // Asks the program to quit; the frame loop ends the process.
  void Exit();

 protected:
  void Awake() override;
};
