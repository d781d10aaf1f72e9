#pragma once
// The garage's small pop-up of the latest public chat line while the chat window is closed:
// the line's text (its first 15 characters) or its sticker. Hidden when created; each new
// batch of lines shows it again, which restarts its appearance.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class NewMessageNotification : public platform::Component {
 public:
  static constexpr size_t ShownCharacters = 15;

  static NewMessageNotification* Instance() { return instance.Get(); }
  // The pop-up with its widgets under `parent`.
  static NewMessageNotification* Build(platform::GameObject& parent);

  // A batch of channel lines (JSON records) from their senders; the last readable one shows.
  void ShowNotification(const std::vector<std::string>& senders, const std::vector<std::string>& texts);

  platform::Ref<platform::GameObject> _content;
  platform::Ref<platform::UILabel> _label;
  platform::Ref<platform::UISprite> _sticker;

 protected:
  void Awake() override;

 private:
  static inline platform::Ref<NewMessageNotification> instance;
};
