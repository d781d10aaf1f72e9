/*
 * Asks for a password in a prompt that is hidden rather than destroyed, so it can be used again.
 * CheckPassword opens it, and either button clears the field and hides it; only OK reports the
 * text, through OnPasswordEntered.
 */
#include "ui/battle/PasswordCheckPanel.h"

#include "ui/MenuPanelFactory.h"

PasswordCheckPanel* PasswordCheckPanel::Build(platform::GameObject& object) {
  auto* prompt = object.AddComponent<PasswordCheckPanel>();
  platform::GameObject* input = platform::GameObject::Create(InputName);
  input->GetTransform().SetParent(&object.GetTransform(), false);
  prompt->_password = platform::Ref<platform::UIInput>(input->AddComponent<platform::UIInput>());
  platform::Ref<PasswordCheckPanel> self(prompt);
  MenuPanelFactory::AddButton(&object, ApplyButton, "OK", [self] {
    if (self) self->OnApply();
  });
  MenuPanelFactory::AddButton(&object, CancelButton, "Cancel", [self] {
    if (self) self->OnCancel();
  });
  object.SetActive(false);
  return prompt;
}

void PasswordCheckPanel::CheckPassword() {
  if (_password) _password->SetValue("");
  GetGameObject().SetActive(true);
}

void PasswordCheckPanel::OnApply() {
  // Copied before OnCancel, which empties the field.
  const std::string typed = _password ? _password->Value() : std::string();
  OnCancel();
  // Called last, with the prompt already hidden, so a handler can open it again at once.
  if (OnPasswordEntered) OnPasswordEntered(typed);
}

void PasswordCheckPanel::OnCancel() {
  if (_password) _password->SetValue("");
  GetGameObject().SetActive(false);
}
