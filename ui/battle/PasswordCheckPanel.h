#pragma once
// The password prompt of the room browser. The lobby never lists a room's password (only that
// it has one), so the prompt does not compare: it hands the typed password to the join, the
// room server compares it and refuses a wrong one ("0188", shown by matchmaking). The typed
// text is never logged and is cleared whenever the prompt opens or closes. Main thread only.
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIInput.h"

class PasswordCheckPanel : public platform::Component {
 public:
  static constexpr const char* ObjectName = "PasswordCheck";
  static constexpr const char* InputName = "InputPassword";
  static constexpr const char* ApplyButton = "ButtonApply";
  static constexpr const char* CancelButton = "ButtonCancel";

  platform::Ref<platform::UIInput> _password;
  // The join of the chosen room with the typed password; set by the room browser.
  std::function<void(const std::string&)> OnPasswordEntered;

  // The prompt's widgets under `object`; the prompt starts hidden.
  static PasswordCheckPanel* Build(platform::GameObject& object);

  // Empties the input and shows the prompt.
  void CheckPassword();
  void OnApply();
  void OnCancel();
};
