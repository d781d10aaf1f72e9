#pragma once
// One line of the chat window: the sender's name and text (or sticker) on a background in the
// sender's colours, own lines on the other side. Another player's line in the public window can
// be selected: it then offers the friend invite and the complaint about its sender.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "social/MessageData.h"

class MessageUI : public platform::Component {
 public:
  static inline std::vector<MessageUI*> All;
  static inline MessageUI* Selected = nullptr;

  // A bubble with its widgets under `parent`; `onTap` runs on a tap on the bubble.
  static MessageUI* Build(platform::GameObject& parent, const std::string& name);

  std::string UserID;
  MessageData currentMessageData;
  int currentHeight = 0;
  bool ownMessage = false;

  void Setup(const std::string& userId, const MessageData& record);
  int GetHeight() const { return currentHeight; }
  void SetSelected(bool selected);
  bool IsSelected() const { return Selected == this; }
  // The complaint button works: no complaint about this sender today.
  bool ComplaintWorks() const;
  // The text the bubble shows.
  std::string Text() const { return _label ? _label->Text() : std::string(); }

  platform::Ref<platform::UILabel> _label;
  platform::Ref<platform::GameObject> _vipBadge;
  platform::Ref<platform::UILabel> _vipLabel;
  platform::Ref<platform::GameObject> _buttonSendInvite;
  platform::Ref<platform::UIButton> _buttonComplaint;
  platform::Ref<platform::GameObject> _buttonAddToGroup;
  platform::Ref<platform::UISprite> _backOwn;
  platform::Ref<platform::UISprite> _backOthers;
  platform::Ref<platform::GameObject> _sticker;
  // Text insets (left, right) as the layout reads them.
  int insetLeft = 0;
  int insetRight = 0;

  static constexpr int LineHeight = 40;
  static constexpr int StickerHeight = 100;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyBackground();
};
