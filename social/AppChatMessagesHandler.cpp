/*
 * Lays out chat lines in a column under the hub and scrolls the hub with a tween. Awake measures
 * the panel and the template once; each ShowMessage then copies the template, moves the write
 * position down and drops the oldest line beyond the limit.
 */
#include "social/AppChatMessagesHandler.h"

#include <glm/gtc/quaternion.hpp>

#include "social/AppChatSendingController.h"

void AppChatMessagesHandler::Awake() {
  const int panelHeight = _panel ? static_cast<int>(_panel->clipRegion.height) : 0;
  const int templateHeight = _template ? _template->height : 0;
  // With a panel of 240 and a template of 24 the first line sits at 120 - 12 = 108, and scrolling
  // starts once the position falls below -240 + 48 = -192.
  nextPosition_ = panelHeight / 2 - templateHeight / 2;
  lowestPosition_ = -panelHeight + 2 * templateHeight;
  if (_template) _template->GetGameObject().SetActive(false);
}

void AppChatMessagesHandler::ShowMessage(const std::string& text) {
  if (!_template || !_hub) return;
  platform::GameObject* object = platform::Object::Instantiate(_template->GetGameObject(), &_hub->GetTransform());
  object->GetTransform().SetLocalPosition(glm::vec3(0.0f, static_cast<float>(nextPosition_), 0.0f));
  object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  object->SetActive(true);
  auto* label = object->GetComponent<platform::UILabel>();
  label->SetText(AppChatSendingController::Localize(text));
  label->UpdateLayout();
  const int halfHeight = label->height / 2;
  nextPosition_ -= halfHeight;
  ++added_;
  if (nextPosition_ < lowestPosition_) {
    // The shift is the hub's absolute height and keeps growing: with labels 24 high it goes 10,
    // 22, 34. The move starts from the hub's current position, so a new line can take over a move
    // still running.
    scrollShift_ = scrollShift_ == 0 ? 10 : scrollShift_ + halfHeight;
    if (_springMover) {
      _springMover->from = _hub->GetTransform().LocalPosition();
      _springMover->to = glm::vec3(0.0f, static_cast<float>(scrollShift_), 0.0f);
      _springMover->ResetToBeginning();
      _springMover->PlayForward();
    }
  }
  lines_.emplace_back(label);
  if (lines_.size() > MaxLines) {
    if (platform::UILabel* oldest = lines_.front().Get()) platform::Object::Destroy(&oldest->GetGameObject());
    lines_.pop_front();
  }
}
