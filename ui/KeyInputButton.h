#pragma once
// A command's button on the settings screen: a click starts its rebinding, and its label
// shows the key the command is bound to.
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/object/Component.h"

class KeyInputButton : public platform::Component {
 public:
  std::string command;  // set in the scene
  bool isSetting = false;
  platform::KeyCode currentKeyCode = platform::KeyCode::None;

  void StartSetInput();
  void SetNewCode(platform::KeyCode key) { currentKeyCode = key; }
  void ResetKeyCode() { currentKeyCode = platform::KeyCode::None; }
  // The label on the button's object shows this text.
  void SetLabel(const std::string& text);

 protected:
  void Start() override;
};
