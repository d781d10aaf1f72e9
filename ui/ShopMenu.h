#pragma once
// The shop panel, opened with [category, page]: the category tabs, the pages of the category
// (the gun slots 1 to 5, the hero pages 1 to 4) and one slot per item of the page in the
// order of its sort name, each with its price, whether it is owned or worn, and its buy and
// equip buttons. Guns are bought through the one payment path and equipped into their
// loadout slot; the bank button opens the bank on the coins tab.
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "shop/ShopController.h"
#include "ui/menu/MenuBase.h"

class Price;
class ShopItem;

class ShopMenu : public MenuBase {
 public:
  MenuType Type() const override { return MenuType::Shop; }

  platform::Ref<platform::GameObject> _slots;
  platform::Ref<platform::UILabel> _caption;

  ShopController::Category CurrentCategory() const { return _category; }
  const std::string& CurrentPage() const { return _page; }
  void ShowCategory(ShopController::Category category, std::string page);
  void BuyItem(const std::string& itemId);
  void EquipItem(const std::string& itemId);

  // Whether an item is owned / worn now (guns by the owned list and the saved loadout).
  static bool IsOwned(const ShopItem& item);
  static bool IsEquipped(const ShopItem& item);

  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void Refill();
  void OnCurrencyChange(const Price& change);

  ShopController::Category _category = ShopController::Category::Guns;
  std::string _page = "1";
};
