#pragma once
// The pack details menu: a title and the prizes of one pack. Opened with (pack kind, title,
// the pack's day record); least form: it lists the prizes of the daily gift's day.
#include <cstdint>

#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
}

class OfferPackPanel : public MenuBase {
 public:
  enum class PackType : int32_t { PROMO_DAILY_GIFTS = 2 };

  MenuType Type() const override { return MenuType::OfferPackDetails; }
  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;
};
