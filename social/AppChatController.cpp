/*
 * Builds the match chat object and runs its send button. Build creates the widgets, hands them to
 * the log, ban and sending parts while the object is inactive, then wakes it. From Start on, a
 * click passes the ban check and the word filter before the sending part gets the text, while game
 * events hide and show the whole object until OnDestroy drops the subscriptions.
 */
#include "social/AppChatController.h"

#include "core/Events.h"
#include "platform/object/ChildObject.h"
#include "platform/realtime/NetworkView.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "social/AppChatBanHandler.h"
#include "social/AppChatMessagesHandler.h"
#include "social/AppChatSendingController.h"
#include "social/BadWordsHandler.h"

namespace {

constexpr int kLogHeight = 240;
constexpr int kLineHeight = 24;

}  // namespace

platform::GameObject* AppChatController::Build(platform::GameObject& parent) {
  platform::GameObject* chat = platform::CreateChild(parent, ObjectName);
  chat->SetActive(false);  // its parts wake together, once their widgets are set
  platform::GameObject* inputObject = platform::CreateChild(*chat, InputName);
  auto* input = inputObject->AddComponent<platform::UIInput>();
  platform::CreateChild(*inputObject, "Label")->AddComponent<platform::UILabel>();
  auto* button = platform::CreateChild(*chat, SendButtonName)->AddComponent<platform::UIButton>();
  platform::GameObject* hub = platform::CreateChild(*chat, HubName);
  auto* panel = hub->AddComponent<platform::UIPanel>();
  panel->clipping = platform::UIPanel::Clipping::Clip;
  panel->clipRegion = {0.0f, 0.0f, 400.0f, static_cast<float>(kLogHeight)};
  auto* mover = hub->AddComponent<platform::TweenPosition>();
  mover->duration = 0.2f;
  // Off until ShowMessage plays it, so the hub rests at its place while the lines still fit.
  mover->SetEnabled(false);
  auto* line = platform::CreateChild(*hub, "Line")->AddComponent<platform::UILabel>();
  line->height = kLineHeight;
  platform::GameObject* blocked = platform::CreateChild(*chat, BlockedName);
  blocked->SetActive(false);

  // The sending part looks for this view in its Awake; without one it binds no remote calls and no
  // line would arrive.
  chat->AddComponent<platform::NetworkView>();
  auto* log = chat->AddComponent<AppChatMessagesHandler>();
  log->_template = line;
  log->_hub = hub;
  log->_panel = panel;
  log->_springMover = mover;
  auto* ban = chat->AddComponent<AppChatBanHandler>();
  ban->_input = input;
  ban->_chatHub = hub;
  ban->_blockedSign = blocked;
  auto* sending = chat->AddComponent<AppChatSendingController>();
  sending->log = log;
  auto* controller = chat->AddComponent<AppChatController>();
  controller->_input = input;
  controller->_sendButton = button;
  controller->_banHandler = ban;
  controller->_sending = sending;
  // Last, because the log's Awake computes its positions from the panel and template set above;
  // without them it would take both heights as 0.
  chat->SetActive(true);
  return chat;
}

void AppChatController::Start() {
  if (_sendButton) _sendButton->onClick.push_back([this] { SendMessage(); });
  // A ban stored in an earlier match is shown before the first click.
  if (_banHandler && AppChatBanHandler::CheckBan()) _banHandler->ShowBan();
  Events::onMyPlayerDisconnected += {this, &AppChatController::Hide};
  Events::OnMatchCompleted += {this, &AppChatController::Hide};
  Events::OnRebirthStart += {this, &AppChatController::Hide};
  Events::OnRebirthCompleted += {this, &AppChatController::Show};
}

void AppChatController::OnDestroy() {
  // The events outlive this object, so each handler added in Start is taken off here; otherwise a
  // later event would call a destroyed object.
  Events::onMyPlayerDisconnected -= {this, &AppChatController::Hide};
  Events::OnMatchCompleted -= {this, &AppChatController::Hide};
  Events::OnRebirthStart -= {this, &AppChatController::Hide};
  Events::OnRebirthCompleted -= {this, &AppChatController::Show};
}

void AppChatController::Hide() { GetGameObject().SetActive(false); }
void AppChatController::Show() { GetGameObject().SetActive(true); }

void AppChatController::SendMessage() {
  if (!_input || !_banHandler || !_sending) return;
  // Asked again at every click, as a ban can begin during the match. The early return leaves the
  // typed text in the input.
  if (AppChatBanHandler::CheckBan()) {
    _banHandler->ShowBan();
    return;
  }
  const std::string text = _input->Value();
  if (text.empty()) return;
  if (BadWordsHandler::IsBadWords(text)) {
    _banHandler->AddAttention();
  } else {
    _sending->Broadcast(text);
  }
  _input->SetValue("");
}
