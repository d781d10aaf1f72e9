#pragma once
// The in-match chat's log: each line a label made from the template under the hub, placed
// one below the other; once they pass the bottom of the hub's panel the hub scrolls up, and
// only the latest lines are kept.
#include <deque>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"

class AppChatMessagesHandler : public platform::Component {
 public:
  static constexpr size_t MaxLines = 10;

  platform::Ref<platform::UILabel> _template;  // hidden; copied for every line
  platform::Ref<platform::GameObject> _hub;
  platform::Ref<platform::UIPanel> _panel;  // its clip region's height bounds the log
  platform::Ref<platform::TweenPosition> _springMover;  // moves the hub

  // Shows the line (its "%Separ%" part localised) as the newest of the log.
  void ShowMessage(const std::string& text);

  // The lines shown, oldest first.
  const std::deque<platform::Ref<platform::UILabel>>& Lines() const { return lines_; }

 protected:
  void Awake() override;

 private:
  int nextPosition_ = 0;
  int lowestPosition_ = 0;
  int scrollShift_ = 0;
  int added_ = 0;
  std::deque<platform::Ref<platform::UILabel>> lines_;
};
