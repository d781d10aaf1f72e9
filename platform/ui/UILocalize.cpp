/*
 * While enabled, listens for language changes and on each one looks the key up again and writes
 * the result to the label on the same object.
 */
#include "platform/ui/UILocalize.h"

#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"

namespace platform {

void UILocalize::Localize() {
  if (key.empty()) return;
  if (UILabel* label = GetComponent<UILabel>()) label->SetText(Localization::Get(key));
}

void UILocalize::OnEnable() {
  listenerId_ = Localization::AddLocalizeListener([this] { Localize(); });
  Localize();
}

void UILocalize::OnDisable() {
  Localization::RemoveLocalizeListener(listenerId_);
  listenerId_ = 0;
}

}  // namespace platform
