#pragma once
// One VIP product on the subscription panel: its days, its price and its buy button, shown
// only while VIP is not active.
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

namespace VipSystem {
class VipProduct;
}

class VipSubscribeBlock : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _labelCountDays, _labelRealPrice, _labelEnergyPrice;
  platform::Ref<platform::GameObject> _buttonBuy;

  void Init(const VipSystem::VipProduct& product, std::function<void()> buyCallback);
  void OnVipStatusChanged(bool haveVip);
  void OnClick();

  // A block under the parent, named "Block_<index>", with its labels and buy button.
  static VipSubscribeBlock* Build(platform::GameObject& parent, int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::function<void()> _buyCallback;
};
