/*
 * Shows the key bound to a command beside its widget, only in a WebGL build that is not running on
 * a mobile device.
 */
#include "ui/UIHintWebGL.h"

#include <charconv>

#include "core/Defines.h"
#include "platform/input/KeyCode.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "server/poki/WebGLSocialHandler.h"
#include "ui/KeyInputKeeper.h"

namespace UI {

namespace {

// The whole text must be consumed: "12" and "-3" pass, while "12a", "+3", an empty text and a
// number too large for int do not.
bool IsWholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

UIHintWebGL* UIHintWebGL::Create(platform::GameObject& widget, std::string command) {
  platform::GameObject* object = platform::GameObject::Create("Hint");
  object->GetTransform().SetParent(&widget.GetTransform(), false);
  // Kept inactive while the component is added, so that Awake runs only on activation, when _title
  // is already set.
  object->SetActive(false);
  auto* hint = object->AddComponent<UIHintWebGL>();
  hint->_title = std::move(command);
  object->SetActive(true);
  return hint;
}

void UIHintWebGL::Awake() {
  if (!_keyCode) _keyCode = platform::Ref<platform::UILabel>(GetComponent<platform::UILabel>());
  if (!_keyCode) _keyCode = platform::Ref<platform::UILabel>(GetGameObject().AddComponent<platform::UILabel>());
  const bool shown = Defines::WebGL() && !WebGLSocialHandler::IsWebGLMobile();
  GetGameObject().SetActive(shown);
  // A title that is a whole number is no command to look up, so the label keeps the text it has.
  if (!shown || IsWholeNumber(_title)) return;
  KeyInputKeeper::EnsureInit();
  if (_keyCode) _keyCode->SetText(platform::KeyCodeName(KeyInputKeeper::GetKeyCode(_title)));
}

}  // namespace UI
