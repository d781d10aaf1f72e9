#pragma once
// The shop's try button: its caption while a try is open, else the time until the next one,
// on a grey background while blocked. `Type` and `Slot` say which kind and slot it tries.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "rewards/PrizeType.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform

class TestItemButton : public platform::Component {
 public:
  static constexpr const char* LOC_KEY_TEST = "0441";
  static constexpr const char* FORMAT_FULL = "{0:00}:{1:00}:{2:00}";

  platform::Ref<platform::UILabel> _label;
  platform::Ref<platform::UISprite> _background;
  PrizeType Type = PrizeType::GUN;
  int32_t Slot = 0;

  void Update() override;
};
