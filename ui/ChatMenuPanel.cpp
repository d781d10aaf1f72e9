/*
 * Builds the chat menu's widgets and connects them to the ChatPanel component that does the chat
 * work. BuildResource adds that component to the panel's own object and fills its fields; OnShow
 * later finds it through Window and opens it with the menu parameters, and Close shuts it before
 * the menu. The button and input callbacks hold Refs and test them before use, so a callback that
 * outlives its panel does nothing. The two text panels share one template builder.
 */
#include "ui/ChatMenuPanel.h"

#include <any>
#include <string>

#include "platform/object/ChildObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISprite.h"
#include "social/ChatPanel.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"

namespace {

// Reads one menu parameter, or the fallback when the list is too short or the value has another
// type. The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
// match exactly: a stored const char* is not a std::string and yields the fallback.
template <typename T>
T Param(const std::vector<std::any>& params, size_t index, T fallback) {
  if (index >= params.size()) return fallback;
  if (const T* value = std::any_cast<T>(&params[index])) return *value;
  return fallback;
}

// A panel of one text (its localisation key) and its close button.
template <typename Panel>
void BuildTextPanel(platform::GameObject& root, const char* key) {
  // The panel component is looked up, not added, so it has to be on the root before this runs.
  platform::Ref<Panel> self(root.GetComponent<Panel>());
  MenuPanelFactory::AddLabel(&root, "Text", platform::Localization::Get(key));
  MenuPanelFactory::AddButton(&root, "ButtonClose", "OK", [self] {
    if (self) self->Close();
  });
}

}  // namespace

void ChatMenuPanel::BuildResource(platform::GameObject& root) {
  auto* window = root.AddComponent<ChatPanel>();
  platform::Ref<ChatPanel> chat(window);
  // The menu component must already be on the root, while the chat window was added just above.
  platform::Ref<ChatMenuPanel> self(root.GetComponent<ChatMenuPanel>());
  window->_title = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Title", ""));
  platform::GameObject* tabs = platform::CreateChild(root, "Tabs");
  MenuPanelFactory::AddButton(tabs, "ButtonRules", "Rules", [] { MenuEvents::OpenMenuEvent(MenuType::ChatRule, nullptr); });
  window->_tabs = platform::Ref<platform::GameObject>(tabs);
  window->_loadingIndicator = platform::Ref<platform::GameObject>(platform::CreateChild(root, "Loading"));
  window->_privateIndicator = platform::Ref<platform::GameObject>(platform::CreateChild(root, "PrivateIndicator"));
  window->_onlineLamp =
      platform::Ref<platform::GameObject>(platform::CreateChild(*window->_privateIndicator, "OnlineLamp"));
  window->_messages = platform::Ref<platform::GameObject>(platform::CreateChild(root, ChatPanel::BubblesName));
  platform::GameObject* input = platform::CreateChild(root, InputName);
  auto* field = input->AddComponent<platform::UIInput>();
  // The field's limit comes from the message's own constant, so typing stops at the length a
  // message can show.
  field->characterLimit = static_cast<int>(MessageData::MaxShownLength);
  // Submitting the field and pressing the Send button below both end in SendNewMessage.
  field->onSubmit.push_back([chat] {
    if (chat) chat->SendNewMessage();
  });
  window->_input = platform::Ref<platform::UIInput>(field);
  window->_prompt = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(input, "Prompt", ChatPanel::INITIAL_INPUT_VALUE));
  window->_controls.emplace_back(MenuPanelFactory::AddButton(&root, "ButtonSend", "Send", [chat] {
    if (chat) chat->SendNewMessage();
  }));
  // The stickers and text styles picker; stickers go out through this window.
  MenuPanelFactory::AddButton(&root, "ButtonSticker", "Stickers", [] { MenuEvents::OpenMenuEvent(MenuType::StickerPanel, nullptr); });
  platform::UIButton* autoscroll = MenuPanelFactory::AddButton(&root, "ButtonAutoscroll", "", [chat] {
    if (chat) chat->SwitchAutoscroll();
  });
  platform::GameObject* icon = platform::CreateChild(autoscroll->GetGameObject(), "Icon");
  icon->AddComponent<platform::UISprite>();
  window->_autoscrollIcon = platform::Ref<platform::GameObject>(icon);
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

ChatPanel* ChatMenuPanel::Window() { return GetGameObject().GetComponent<ChatPanel>(); }

void ChatMenuPanel::OnShow() {
  ChatPanel* window = Window();
  if (!window) return;
  // A named local is needed because params is a reference and may refer to this list until Open
  // returns.
  const std::vector<std::any> none;
  const std::vector<std::any>& params = Params() && Params()->Parameters ? *Params()->Parameters : none;
  // Each parameter falls back separately: a list holding only true opens a private chat with both
  // strings at their fallback.
  window->Open(Param<bool>(params, 0, false), Param<std::string>(params, 1, ""), Param<std::string>(params, 2, ""));
}

void ChatMenuPanel::Close() {
  // The window closes first, while the menu that holds it is still open.
  if (ChatPanel* window = Window()) window->Close();
  MenuBase::Close();
}

void BanChatAttentionPanel::BuildResource(platform::GameObject& root) { BuildTextPanel<BanChatAttentionPanel>(root, "chat.banWarning"); }

void ChatRulePanel::BuildResource(platform::GameObject& root) { BuildTextPanel<ChatRulePanel>(root, "chat.rules"); }
