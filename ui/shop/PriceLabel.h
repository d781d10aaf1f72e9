#pragma once
// The price widget of the shop slots and the details pane: the value in the label of its
// currency, the old price above it while on sale, or the level that unlocks the item.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "shop/Price.h"

class PriceLabel : public platform::Component {
 public:
  // How much higher the value sits while the price is on sale.
  static constexpr float SaleLift = 5.0f;

  platform::Ref<platform::UILabel> _coins, _energy, _vipPoints, _shards, _free;
  platform::Ref<platform::UILabel> _blockedByLevel;
  platform::Ref<platform::UILabel> _priceOldCoins, _priceOldEnergy, _priceOldVipPoints;

  // specials: a shard price reads "enough" / "not enough" outside battle instead of the count.
  void SetPrice(const Price& price, bool specials);
  void BlockByLevel(int level);
  float StartYPos() const { return _startYPos; }

  // A price widget with all its labels under parent, named name.
  static PriceLabel* Create(platform::GameObject& parent, const char* name);

 protected:
  void Awake() override;

 private:
  float _startYPos = 0.0f;
};
