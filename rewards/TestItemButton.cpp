/*
 * Refreshes the button on each update by polling TestItemsByCategory, so caption and tint follow
 * the countdown; an unset label or background is skipped.
 */
#include "rewards/TestItemButton.h"

#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/TestItemsByCategory.h"

void TestItemButton::Update() {
  if (_label) _label->SetText(TestItemsByCategory::GetButtonText());
  if (_background) {
    const bool blocked = !TestItemsByCategory::IsTestAvailable();
    _background->color = blocked ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
  }
}
