/*
 * Builds a chat bubble's objects in code, fills them from a message record and shows its action
 * buttons while it is selected. Build comes first and keeps references to the children; Setup then
 * stores the sender and record and derives the side, colours, picture, text and height.
 * SetSelected works from that stored data, so it needs a Setup before it. Taps and button presses
 * are passed on to ChatPanel::instance, and the bubbles share the list All and the one Selected.
 */
#include "social/MessageUI.h"

#include <algorithm>

#include "core/GlobalVariables.h"
#include "platform/object/ChildObject.h"
#include "platform/storage/Storage.h"
#include "social/ChatController.h"
#include "social/ChatCustomization.h"
#include "social/ChatPanel.h"
#include "social/FriendsController.h"

namespace {

// The own and the others' background colours when the sender has no style; the selected one.
constexpr glm::vec4 kOwnColor{0.25f, 0.45f, 0.65f, 1.0f};
constexpr glm::vec4 kOthersColor{0.2f, 0.2f, 0.25f, 1.0f};
constexpr glm::vec4 kSelectedColor{0.45f, 0.35f, 0.15f, 1.0f};

// Adds a hidden child button that calls the given ChatPanel method. The bubble and the panel are
// both tested when the press comes, since either may be gone by then.
template <typename Method>
platform::UIButton* Button(platform::GameObject& parent, const std::string& name, MessageUI* bubble, Method action) {
  platform::GameObject* object = platform::CreateChild(parent, name);
  auto* button = object->AddComponent<platform::UIButton>();
  platform::Ref<MessageUI> self(bubble);
  button->onClick.push_back([self, action] {
    if (self && ChatPanel::instance) (ChatPanel::instance->*action)();
  });
  object->SetActive(false);
  return button;
}

}  // namespace

MessageUI* MessageUI::Build(platform::GameObject& parent, const std::string& name) {
  platform::GameObject* root = platform::CreateChild(parent, name);
  auto* bubble = root->AddComponent<MessageUI>();
  platform::Ref<MessageUI> self(bubble);
  auto* tap = root->AddComponent<platform::UIButton>();
  tap->onClick.push_back([self] {
    if (self && ChatPanel::instance) ChatPanel::instance->OnBubbleTap(*self);
  });
  bubble->_backOwn =
      platform::Ref<platform::UISprite>(platform::CreateChild(*root, "BackOwn")->AddComponent<platform::UISprite>());
  bubble->_backOthers =
      platform::Ref<platform::UISprite>(platform::CreateChild(*root, "BackOthers")->AddComponent<platform::UISprite>());
  bubble->_label =
      platform::Ref<platform::UILabel>(platform::CreateChild(*root, "Label")->AddComponent<platform::UILabel>());
  platform::GameObject* vip = platform::CreateChild(*root, "VipBadge");
  bubble->_vipLabel =
      platform::Ref<platform::UILabel>(platform::CreateChild(*vip, "Level")->AddComponent<platform::UILabel>());
  bubble->_vipBadge = platform::Ref<platform::GameObject>(vip);
  bubble->_sticker = platform::Ref<platform::GameObject>(platform::CreateChild(*root, "Sticker"));
  // Setup finds this sprite again through GetComponent to give it the picture's name.
  bubble->_sticker->AddComponent<platform::UISprite>();
  bubble->_buttonSendInvite = platform::Ref<platform::GameObject>(&Button(*root, "ButtonAddFriend", bubble, &ChatPanel::AddFriend)->GetGameObject());
  // Kept as the button itself and not just its object, because SetSelected also enables and
  // disables it.
  bubble->_buttonComplaint = platform::Ref<platform::UIButton>(Button(*root, "ButtonComplaint", bubble, &ChatPanel::ComplaintBadGuy));
  bubble->_buttonAddToGroup = platform::Ref<platform::GameObject>(&Button(*root, "ButtonAddToGroup", bubble, &ChatPanel::AddToGroup)->GetGameObject());
  return bubble;
}

void MessageUI::Awake() { All.push_back(this); }

// Takes the bubble out of both shared places, so that neither goes on naming an object that is
// gone.
void MessageUI::OnDestroy() {
  std::erase(All, this);
  if (Selected == this) Selected = nullptr;
}

void MessageUI::Setup(const std::string& userId, const MessageData& record) {
  UserID = userId;
  currentMessageData = record;
  const ChatController* chat = ChatController::instance;
  // Without a chat controller the own id is unknown and the bubble counts as another player's.
  ownMessage = chat && userId == chat->MyChatId;
  if (_buttonAddToGroup) _buttonAddToGroup->SetActive(false);
  if (_buttonSendInvite) _buttonSendInvite->SetActive(false);
  if (_buttonComplaint) _buttonComplaint->GetGameObject().SetActive(false);
  // The wide margin is on the left for own messages and on the right for others'. Both are set
  // afresh here, so the 24 added for a VIP badge cannot pile up over repeated calls: 74 for an own
  // bubble, 38 for another's.
  insetLeft = ownMessage ? 50 : 14;
  insetRight = ownMessage ? -14 : -50;
  const bool vip = record.vipLevel > 3;
  if (_vipBadge) _vipBadge->SetActive(vip);
  if (vip) {
    if (_vipLabel) _vipLabel->SetText(std::to_string(record.vipLevel));
    insetLeft += 24;
  }
  ApplyBackground();
  // The sender's sticker id is looked up in our own catalogue: an id it does not hold shows
  // no picture.
  const bool sticker = record.TypeOf() == MessageData::Type::STICKER;
  const std::string picture = sticker ? ChatCustomization::ReceivedStickerName(record.message) : std::string();
  if (_sticker) {
    // Any other message has an empty picture name, which also clears a sticker left from an
    // earlier Setup.
    _sticker->SetActive(!picture.empty());
    if (auto* sprite = _sticker->GetComponent<platform::UISprite>()) sprite->spriteName = picture;
  }
  std::string text;
  if (sticker) {
    text = record.GetFormattedNickname();
    // A sticker without a picture still shows the sender's name, so it takes one line's height.
    currentHeight = picture.empty() ? LineHeight : StickerHeight;
  } else if (record.TypeOf() == MessageData::Type::MESSAGE) {
    text = record.GetFormattedMessage();
    currentHeight = LineHeight;
  } else {
    // Every other type, including a number without an enumerator, takes no height and keeps an
    // empty text, which the debug prefix below leaves empty too.
    currentHeight = 0;
  }
  if (GlobalVariables::debug && !text.empty()) text = userId + " " + text;
  if (_label) _label->SetText(text);
}

void MessageUI::ApplyBackground() {
  glm::vec4 styled;
  // ReadColor's result decides whether styled may be used; the fixed colours stand in otherwise.
  const bool hasStyle = ChatCustomization::ReadColor(
      ChatCustomization::GetColorText(currentMessageData.userColorID, ChatCustomization::TextPlace::SpriteBack, false), styled);
  if (_backOwn) {
    _backOwn->color = hasStyle ? styled : kOwnColor;
    // Both backgrounds get a colour and the alpha picks the visible one. It is set last because
    // assigning the colour overwrites it.
    _backOwn->color.a = ownMessage ? 1.0f : 0.0f;
  }
  if (_backOthers) {
    _backOthers->color = hasStyle ? styled : kOthersColor;
    _backOthers->color.a = ownMessage ? 0.0f : 0.8f;
  }
}

bool MessageUI::ComplaintWorks() const {
  // The complaint stays available until the sender's id is in the stored list of players already
  // complained about.
  return !ChatPanel::ListHolds(platform::Storage::Protected().GetString(ChatPanel::PREFS_COMPLAINTED_PLAYERS), UserID);
}

void MessageUI::SetSelected(bool selected) {
  // Own bubbles cannot be selected, so their buttons stay hidden as Setup left them.
  if (ownMessage) return;
  if (selected) {
    if (_backOthers) {
      _backOthers->color = kSelectedColor;
      _backOthers->color.a = 0.8f;
    }
    // The right margin grows by 100 while selected, from -50 to -150.
    insetRight = -150;
    Selected = this;
  } else {
    insetRight = -50;
    // Brings back the colour from the stored record in place of the selection colour.
    ApplyBackground();
    // Cleared only while it is still this bubble, so deselecting the old one after a new one was
    // selected does not lose the new one.
    if (Selected == this) Selected = nullptr;
  }
  if (_buttonSendInvite)
    _buttonSendInvite->SetActive(selected && currentMessageData.userGame == static_cast<int32_t>(GlobalVariables::GAME) &&
                                 FriendsController::CanSendInvite(UserID));
  if (_buttonComplaint) {
    _buttonComplaint->GetGameObject().SetActive(selected);
    const bool works = ComplaintWorks();
    _buttonComplaint->SetIsEnabled(works);
    // A used complaint button stays visible but disabled; 0.5 fills all four components, so it is
    // both darker and half transparent.
    if (auto* sprite = _buttonComplaint->GetGameObject().GetComponent<platform::UISprite>()) sprite->color = glm::vec4(works ? 1.0f : 0.5f);
  }
  if (_buttonAddToGroup) _buttonAddToGroup->SetActive(false);
}
