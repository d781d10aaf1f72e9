#pragma once
// The in-match chat object of a match scene: the input with its send button, and the
// object's other parts (the warnings and ban, the sending over the room, the log). The send
// button checks the ban and the bad words before a line goes out; the object hides during a
// rebirth and once the own player dropped or the match is over.
#include "platform/object/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"

class AppChatBanHandler;
class AppChatSendingController;

class AppChatController : public platform::Component {
 public:
  static constexpr const char* ObjectName = "AppChat";
  static constexpr const char* InputName = "Input";
  static constexpr const char* SendButtonName = "ButtonSend";
  static constexpr const char* HubName = "Hub";
  static constexpr const char* BlockedName = "Blocked";

  platform::Ref<platform::UIInput> _input;
  platform::Ref<platform::UIButton> _sendButton;
  platform::Ref<AppChatBanHandler> _banHandler;
  platform::Ref<AppChatSendingController> _sending;

  // The chat object with its widgets, under `parent` (the match HUD).
  static platform::GameObject* Build(platform::GameObject& parent);

  // The send button's action.
  void SendMessage();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Hide();
  void Show();
};
