/*
 * Shows one currency amount; the two-argument SetData writes the number even when it hides the
 * block, so the text is current once the block is shown.
 */
#include "ui/finish/FinishPanelCommonBlock.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"

void FinishPanelCommonBlock::SetData(int32_t value, bool active) {
  SetData(active);
  if (platform::UILabel* text = _text.Get()) text->SetText(std::to_string(value));
}

void FinishPanelCommonBlock::SetData(bool active) { GetGameObject().SetActive(active); }

void FinishPanelCommonBlock::SetBackground(bool shown) {
  if (platform::GameObject* back = _back.Get()) back->SetActive(shown);
}
