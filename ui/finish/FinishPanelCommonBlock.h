#pragma once
// One amount of one currency on the finish panel.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "server/CurrencyType.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

class FinishPanelCommonBlock : public platform::Component {
 public:
  CurrencyType currencyType = CurrencyType::COINS;
  platform::Ref<platform::UILabel> _text;
  platform::Ref<platform::GameObject> _back;

  void SetData(int32_t value, bool active);
  void SetData(bool active);
  void SetBackground(bool shown);
};
