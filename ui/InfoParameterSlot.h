#pragma once
// One row of an item's parameter table: the caption, the value with its unit, and an optional
// third label for a difference ("+5") shown only when there is one.
#include <string>

#include "ui/KeyValueObject.h"

class InfoParameterSlot : public KeyValueObject {
 public:
  platform::Ref<platform::UILabel> additionalValueLabel;

  void SetData(const std::string& key, const std::string& baseValue, const std::string& additionalValue,
               const std::string& specialSymbol) {
    KeyValueObject::SetData(key, baseValue + specialSymbol);
    SetAdditionalData(additionalValue, {});
  }
  // Hidden for an empty difference and for "0".
  void SetAdditionalData(const std::string& additionalValue, const std::string& specialSymbol) {
    platform::UILabel* label = additionalValueLabel.Get();
    if (!label) return;
    const bool shown = !additionalValue.empty() && additionalValue != "0";
    label->GetGameObject().SetActive(shown);
    if (shown) label->SetText(additionalValue + specialSymbol);
  }
};
