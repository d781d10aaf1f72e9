#pragma once
// The buy panel of an in-match build element: the element alone for its own price, or its
// whole set (the elements of its category and set) for build modules, the fewer of them owned
// the bigger the discount (25 % less 5 % for each owned one).
#include <vector>

#include "builder/BlocksParamsItem.h"
#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class UILabel;
class UITexture;
}  // namespace platform

class BuyBuildInGameModules : public MenuBase {
 public:
  static constexpr const char* COLOR_BLUE = "[53C2FFFF]";
  static constexpr int START_SALE_PERCENT = 25;

  platform::Ref<platform::UILabel> _labelPriceOne;
  platform::Ref<platform::UILabel> _labelPricePack;
  platform::Ref<platform::UILabel> _labelOldPricePack;
  platform::Ref<platform::UILabel> _labelMessageBuyOne;
  platform::Ref<platform::UILabel> _labelPercents;
  platform::Ref<platform::UITexture> _itemTexture;
  std::vector<platform::Ref<platform::UITexture>> _packTextures;  // by build slot

  DidArere::BlocksParamsItem _item;
  std::vector<DidArere::BlocksParamsItem> _items;
  int _packPrice = 0;

  MenuType Type() const override { return MenuType::BuyBuildInGameModules; }

  struct PackPrice {
    int discount = 0;
    int price = 0;
    int oldPrice = 0;
  };
  // The set's price: the sum of the prices of the unowned ones, less the discount.
  static PackPrice PriceOfPack(const std::vector<DidArere::BlocksParamsItem>& items);

  void OnClickBuyOne();
  void OnClickBuyPack();

  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;
};
