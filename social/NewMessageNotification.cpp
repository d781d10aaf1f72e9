/*
 * Turns a batch of raw chat records into a short preview of one line. Build makes the widget tree
 * with its content hidden. ShowNotification parses the batch, passes the readable records through
 * ChatController's cleaning and fills the label or the sticker from the last of them, with the
 * content switched off during the fill.
 */
#include "social/NewMessageNotification.h"

#include <optional>

#include "core/extensions/StringExtender.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "social/ChatController.h"
#include "social/ChatCustomization.h"
#include "social/MessageData.h"

namespace {

}  // namespace

NewMessageNotification* NewMessageNotification::Build(platform::GameObject& parent) {
  platform::GameObject* root = platform::CreateChild(parent, "NewMessageNotification");
  platform::GameObject* content = platform::CreateChild(*root, "Content");
  auto* notice = root->AddComponent<NewMessageNotification>();
  notice->_content = platform::Ref<platform::GameObject>(content);
  notice->_label =
      platform::Ref<platform::UILabel>(platform::CreateChild(*content, "Text")->AddComponent<platform::UILabel>());
  notice->_sticker =
      platform::Ref<platform::UISprite>(platform::CreateChild(*content, "Sticker")->AddComponent<platform::UISprite>());
  content->SetActive(false);
  return notice;
}

void NewMessageNotification::Awake() {
  instance = platform::Ref<NewMessageNotification>(this);
  if (_content) _content->SetActive(false);
}

void NewMessageNotification::ShowNotification(const std::vector<std::string>&, const std::vector<std::string>& texts) {
  std::optional<MessageData> last;
  for (const std::string& text : texts) {
    auto record = MessageData::FromJson(text);
    if (!record) {
      platform::Log::Info("NewMessageNotofocation: Cant deserialize MessageData!");
      continue;
    }
    last = ChatController::Cleaned(std::move(*record));
  }
  // A batch with no readable record leaves the widgets as they were, so an earlier preview stays.
  if (!last) return;
  // Switched off first so that the SetActive(true) at the end is a real change even when the
  // pop-up is already showing.
  if (_content) _content->SetActive(false);
  const bool sticker = last->TypeOf() == MessageData::Type::STICKER;
  const bool line = last->TypeOf() == MessageData::Type::MESSAGE;
  if (_label) {
    std::string text = StringExtender::CutToCharacters(last->message, ShownCharacters);
    // Comparing byte sizes is enough to tell that something was cut: a plain 20-letter line
    // becomes 15 letters and "...", one of 15 letters stays whole.
    if (text.size() < last->message.size()) text += "...";
    _label->SetText(line ? text : std::string());
    _label->GetGameObject().SetActive(line);
  }
  if (_sticker) {
    // The sticker id is the sender's claim: only an id of our catalogue shows a picture.
    _sticker->spriteName = sticker ? ChatCustomization::ReceivedStickerName(last->message) : std::string();
    _sticker->GetGameObject().SetActive(sticker && !_sticker->spriteName.empty());
  }
  if (_content) _content->SetActive(true);
}
