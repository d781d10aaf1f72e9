#pragma once
#include <functional>
#include <string_view>
// The web-portal login panel (menu type PokiAuth): a start window, a login window and a
// registration window, and an error box whose text is localised by key. A successful login
// or registration authorizes with the account's guid on the portal platform; another user
// (or a brand-new account) reloads all user data and then the garage, the same user closes
// the panel. A new account first clears local storage and rewrites the default settings.
// The buttons call the On...Click operations. A scene component; main thread only.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalize.h"
#include "ui/MenuType.h"

class PokiAuthPanel : public platform::Component {
 public:
  static constexpr const char* PasswordMismatchKey = "Password mismatch";
  // The error text when a call ends without any reply.
  static constexpr const char* NoReplyKey = "Unknown";
  // The bad-word filter of the chat, handed down by the social module.
  static inline std::function<bool(std::string_view)> isBadName;

  platform::Ref<platform::GameObject> windowStart;
  platform::Ref<platform::GameObject> windowLogin;
  platform::Ref<platform::GameObject> windowCreate;
  platform::Ref<platform::GameObject> errorWindow;
  platform::Ref<platform::UILabel> ErrorTitle;
  platform::Ref<platform::UILabel> ErrorText;
  platform::Ref<platform::UILocalize> ErrorTextLocalizator;
  platform::Ref<platform::UIInput> inputAuthName;
  platform::Ref<platform::UIInput> inputAuthPass;
  platform::Ref<platform::UIInput> inputCreateName;
  platform::Ref<platform::UIInput> inputCreatePass;
  platform::Ref<platform::UIInput> inputCreateConfirmPass;

  MenuType Type() const { return MenuType::PokiAuth; }
  void OnShow();
  // Deactivates the panel.
  void Close();

  void ResetPanel() { ShowOnly(windowStart); }
  void OnLoginCloseClick() { ResetPanel(); }
  void OnCreateCloseClick() { ResetPanel(); }
  void OnLoginClick() { ShowOnly(windowLogin); }
  void OnCreateClick() { ShowOnly(windowCreate); }
  // Starts the login when both inputs hold text.
  void OnLoginOkClick();
  // "Password mismatch" when the confirmation differs; else starts the registration.
  void OnCreateOkClick();

  void ShowError(const std::string& textKey, const std::string& localizerKey);
  void HideError();

  // Gives a profile without a name one: the login name unless empty or a bad word, else a
  // generated one; it is sent at once.
  static void CheckLoginName(const std::string& loginName);

 private:
  void ShowOnly(const platform::Ref<platform::GameObject>& window);
  static std::string InputText(const platform::Ref<platform::UIInput>& input);

  platform::Task OnLoginOk();
  platform::Task OnCreateOk();
  platform::Task Auth(std::string guid);

  std::string name;
  std::string pass;
  bool isCreateNewAccount = false;
};
