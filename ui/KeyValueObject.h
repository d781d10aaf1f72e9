#pragma once
// A row of two labels, a name and its value: item details in the shop, player statistics.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class KeyValueObject : public platform::Component {
 public:
  platform::Ref<platform::UILabel> KeyLabel;
  platform::Ref<platform::UILabel> ValueLabel;

  void SetData(const std::string& key, const std::string& value) {
    if (platform::UILabel* label = KeyLabel.Get()) label->SetText(key);
    if (platform::UILabel* label = ValueLabel.Get()) label->SetText(value);
  }
};
