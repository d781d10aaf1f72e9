#pragma once
// The chat window's menu panel (menu Chat): it builds the window's widgets around the chat
// window component (social/ChatPanel) and hands it each opening's parameters ([0] private flag,
// [1] the friend's user id, [2] the friend's nickname; none: the public chat). The two small
// panels beside it carry only their texts: the chat rules and the ban warning.
#include "platform/object/GameObject.h"
#include "ui/menu/MenuBase.h"

class ChatPanel;

class ChatMenuPanel : public MenuBase {
 public:
  static constexpr const char* InputName = "Input";
  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::Chat; }
  void Close() override;
  ChatPanel* Window();

 protected:
  void OnShow() override;
};

class BanChatAttentionPanel : public MenuBase {
 public:
  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::BanChatAttention; }
};

class ChatRulePanel : public MenuBase {
 public:
  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::ChatRule; }
};
