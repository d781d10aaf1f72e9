/*
 * Sells one build element at its own price, or the whole pack of its category and set at a
 * discount. OnShow looks the element up from the opening's first parameter and stores it, its pack
 * and the pack price; the two buy handlers charge and grant from these stored values, so they need
 * a completed OnShow. A paid purchase raises the item counts and saves them, and either outcome
 * closes the panel.
 */
#include "ui/BuyBuildInGameModules.h"

#include <span>
#include <string>

#include "builder/BlocksParamsData.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "rewards/Prize.h"
#include "server/userdata/UserCraftItems.h"
#include "server/userdata/currency/Currency.h"
#include "shop/ShopPurchaseManager.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PanelGetPrize.h"
#include "ui/menu/MenuParameter.h"

namespace {

using DataTransfer::AuthoriData::UserCraftItems;

constexpr int kSlots = 5;

}  // namespace

// Sums just the items the player has none of, and lowers the discount by 5 points for each one
// owned, so two owned take off 10. The cast drops the fraction: a sum of 250 at 15 percent gives
// 250 - 2.5 * 15 = 212.5, so 212.
BuyBuildInGameModules::PackPrice BuyBuildInGameModules::PriceOfPack(const std::vector<DidArere::BlocksParamsItem>& items) {
  int sum = 0;
  int owned = 0;
  for (const DidArere::BlocksParamsItem& item : items) {
    if (UserCraftItems::GetCount(item.id) <= 0) {
      sum += item.price.Value;
    } else {
      ++owned;
    }
  }
  PackPrice pack;
  pack.discount = START_SALE_PERCENT - 5 * owned;
  pack.oldPrice = sum;
  pack.price = static_cast<int>(static_cast<float>(sum) - static_cast<float>(sum) / 100.0f * static_cast<float>(pack.discount));
  return pack;
}

void BuyBuildInGameModules::OnShow() {
  static const std::vector<std::any> none;
  const std::vector<std::any>& parameters = Params() && Params()->Parameters ? *Params()->Parameters : none;
  const DidArere::BlocksParamsItem* item = DidArere::BlocksParamsData::GetItem(MenuParameter::Get<int>(parameters, 0, 0));
  if (!item) {
    Close();
    return;
  }
  _item = *item;
  if (_itemTexture) _itemTexture->mainTexture = _item.GetTexture();
  if (_labelPriceOne) _labelPriceOne->SetText(std::to_string(_item.price.Value));
  if (_labelMessageBuyOne) {
    _labelMessageBuyOne->SetText(platform::Localization::Get("1298") + "\n" + COLOR_BLUE +
                                 platform::Localization::Get(_item.key) + "?");
  }
  // Without this a second opening would add to the earlier pack and raise its price.
  _items.clear();
  for (const DidArere::BlocksParamsItem& other : DidArere::BlocksParamsData::Items()) {
    if (other.category != _item.category || other.set != _item.set) continue;
    _items.push_back(other);
    // An item whose slot has no picture still belongs to the pack and its price, so this check
    // comes after the push.
    if (other.slot < 0 || other.slot >= static_cast<int>(_packTextures.size())) continue;
    if (platform::UITexture* picture = _packTextures[static_cast<size_t>(other.slot)].Get()) {
      picture->mainTexture = other.GetTexture();
      picture->SetAlpha(UserCraftItems::GetCount(other.id) <= 0 ? 1.0f : 0.3f);
    }
  }
  const PackPrice pack = PriceOfPack(_items);
  // Kept so that the buy handler charges the amount displayed here.
  _packPrice = pack.price;
  if (_labelPercents) _labelPercents->SetText("-" + std::to_string(pack.discount) + "%");
  if (_labelPricePack) _labelPricePack->SetText(std::to_string(pack.price));
  if (_labelOldPricePack) _labelOldPricePack->SetText(std::to_string(pack.oldPrice));
}

void BuyBuildInGameModules::OnClickBuyOne() {
  // Nothing is granted unless Buy returns true; the save below takes a list, so the stored item is
  // passed as a span of one.
  if (ShopPurchaseManager::Buy(_item.price, CurrencyLogCategory::BUY_GOODS, "")) {
    Prize prize;
    prize.type = PrizeType::BUILD_ELEMENT;
    prize.itemKey = _item.key;
    prize.count = 1;
    PanelGetPrize::Show({prize});
    UserCraftItems::ChangeAmount(_item.id, 1);
    UserCraftItems::SaveItemsToDB(std::span<const DidArere::BlocksParamsItem>(&_item, 1));
  }
  Close();
}

void BuyBuildInGameModules::OnClickBuyPack() {
  if (ShopPurchaseManager::Buy(Price(_packPrice, Currency::Modules()), CurrencyLogCategory::BUY_GOODS, "")) {
    MenuEvents::OpenMenuEvent(MenuType::Congratulation);
    for (const DidArere::BlocksParamsItem& item : _items) UserCraftItems::ChangeAmount(item.id, 1);
    // Saved after the loop, so that one call carries all the new counts.
    UserCraftItems::SaveItemsToDB(_items);
  }
  Close();
}

void BuyBuildInGameModules::BuildResource(platform::GameObject& root) {
  auto* panel = root.AddComponent<BuyBuildInGameModules>();
  // The button handlers run after this function has returned, so they capture a reference they can
  // test before calling the panel.
  platform::Ref<BuyBuildInGameModules> self(panel);
  const auto picture = [&root](const std::string& name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->GetTransform().SetParent(&root.GetTransform(), false);
    return object->AddComponent<platform::UITexture>();
  };
  panel->_itemTexture = picture("Item");
  // Appended in slot order, so that index 3 holds the picture of slot 3, as OnShow expects.
  for (int slot = 0; slot < kSlots; ++slot) panel->_packTextures.emplace_back(picture("Pack" + std::to_string(slot)));
  panel->_labelMessageBuyOne = MenuPanelFactory::AddLabel(&root, "Message", "");
  panel->_labelPriceOne = MenuPanelFactory::AddLabel(&root, "PriceOne", "");
  panel->_labelPricePack = MenuPanelFactory::AddLabel(&root, "PricePack", "");
  panel->_labelOldPricePack = MenuPanelFactory::AddLabel(&root, "OldPricePack", "");
  panel->_labelPercents = MenuPanelFactory::AddLabel(&root, "Percents", "");
  MenuPanelFactory::AddButton(&root, "ButtonBuyOne", "1298", [self] {
    if (self) self->OnClickBuyOne();
  });
  MenuPanelFactory::AddButton(&root, "ButtonBuyPack", "1298", [self] {
    if (self) self->OnClickBuyPack();
  });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "X", [self] {
    if (self) self->Close();
  });
}
