#pragma once
// A key hint beside a widget, for the browser build on a computer only: it names the key bound
// to its command (`_title`, a command of the key bindings; a number leaves the label alone).
// Everywhere else its object hides. Main thread only.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

namespace UI {

class UIHintWebGL : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _keyCode;
  std::string _title;

  // A hint named "Hint" under the widget, for the command.
  static UIHintWebGL* Create(platform::GameObject& widget, std::string command);

 protected:
  void Awake() override;
};

}  // namespace UI
