#pragma once
// A health or armor pack button's logic: a press restores a fraction of the maximum health
// and armor at once (more with Healer armor perks), spends one pack and starts the cool-down.
#include <memory>

#include "combat/consumables/AbstractConsumableController.h"

namespace Data::Items::Consumables {
class HealthItem;
}

namespace Assets::Consumables {

class ConsumableHealthController : public AbstractConsumableController {
 public:
  static constexpr float ArmorScaleWithoutMaximum = 60.0f;
  static constexpr const char* NoArmorMessageKey = "1016";

  explicit ConsumableHealthController(int numUse);

  std::shared_ptr<const Data::Items::Consumables::HealthItem> _healthItem;

  void Init(const UserConsumable& record) override;
  void OnButtonDown() override;
  void OnButtonUp() override {}
  std::string GetIconPath() const override;
  void OnRelease() override {}
  bool IsHealth() const override { return true; }

  bool CheckCanUse(float h, float a) const;
};

}  // namespace Assets::Consumables
