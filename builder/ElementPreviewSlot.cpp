/*
 * Fills a craft slot from its item and the owned count, and carries a purchase from the price
 * check through the question panel to payment, prize panel and saving. Once started, a slot
 * refreshes by running Setup again on its stored item whenever the craft info event fires, so its
 * look follows the counts. The in-match slot builds on the same Setup and purchase, but puts
 * selection, the level lock and the rule for the last item of a set in front of them.
 */
#include "builder/ElementPreviewSlot.h"

#include <algorithm>

#include "builder/BlocksParamsData.h"
#include "builder/DidArereConstants.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rewards/Prize.h"
#include "server/userdata/UserCraftItems.h"
#include "server/userdata/UserData.h"
#include "shop/ShopPurchaseManager.h"
#include "ui/MenuEvents.h"
#include "ui/PanelGetPrize.h"
#include "ui/QuestionBuyPanel.h"

namespace {

using DataTransfer::AuthoriData::UserCraftItems;

bool Owned(int id) { return UserCraftItems::GetCount(id) > 0; }

std::string SelectedKey(int slot) { return DidArere::Constants::PREFIX_PREFS_SELECTED + std::to_string(slot); }

}  // namespace

// The upper bound is exclusive: 999 gives 0, 1,000 and 4,999 give 1, 5,000 gives 2, and 10,000,000
// falls back to 0.
int ElementPreviewSlot::Strength(int hp) {
  if (hp >= 5000 && hp < 10'000'000) return 2;
  if (hp >= 1000 && hp < 5000) return 1;
  return 0;
}

// Zeros pad the id to four digits so that text order equals number order; unpadded, "10" would
// sort before "9". A negative id becomes "0000", and an id above 9999 keeps all its digits.
std::string ElementPreviewSlot::SlotName(int id, bool owned) {
  std::string digits = std::to_string(std::max(id, 0));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return std::string(owned ? "1" : "2") + "/" + DidArere::Constants::PREFIX_NAME + digits;
}

void ElementPreviewSlot::Start() {
  Events::onUpdateCraftInfo += {this, &ElementPreviewSlot::UpdateSlot};
  subscribed_ = true;
}

void ElementPreviewSlot::OnDestroy() {
  // A slot destroyed before Start never subscribed, so the flag keeps it from removing a handler
  // it did not add.
  if (subscribed_) Events::onUpdateCraftInfo -= {this, &ElementPreviewSlot::UpdateSlot};
  subscribed_ = false;
}

// Activates the child at the index and hides its siblings; an index with no child hides them all.
void ElementPreviewSlot::ShowStrength(int index) {
  if (!_strengthIcons) return;
  platform::Transform& icons = _strengthIcons->GetTransform();
  for (int i = 0; i < icons.ChildCount(); ++i) icons.GetChild(i)->GetGameObject().SetActive(i == index);
}

void ElementPreviewSlot::Setup(const DidArere::BlocksParamsItem& item) {
  // UpdateSlot passes _item itself, so item may alias _item and this may be a self-assignment;
  // keep the code below valid for that case.
  _item = item;
  if (_textureItem) _textureItem->mainTexture = item.GetTexture();
  const bool owned = Owned(item.id);
  const float alpha = owned ? 1.0f : 0.5f;
  if (_spriteBack) _spriteBack->color = owned ? _active : _inactive;
  if (_textureItem) _textureItem->SetAlpha(alpha);
  if (_labelCount) {
    _labelCount->SetAlpha(alpha);
    _labelCount->SetText(std::to_string(UserCraftItems::GetCount(item.id)));
  }
  if (_labelPrice) {
    _labelPrice->SetText(std::to_string(item.price.Value));
    // Set in both directions, because the same slot is refilled after a purchase turns it from
    // unowned to owned.
    _labelPrice->GetGameObject().SetActive(!owned);
  }
  GetGameObject().SetName(SlotName(item.id, owned));
  ShowStrength(Strength(item.hp));
  if (_strengthIcons) {
    for (platform::UIWidget* icon : _strengthIcons->GetComponentsInChildren<platform::UIWidget>(true)) icon->SetAlpha(alpha);
  }
}

void ElementPreviewSlot::OnPressBuy() {
  if (!ShopPurchaseManager::CanBuy(_item.price)) {
    ShopPurchaseManager::OpenBankWithNotification(_item.price.Type());
    return;
  }
  const std::string question = platform::Localization::Get("1298") + "\n" + "[53C2FFFF]" +
                               platform::Localization::Get(_item.key) + "?";
  // The answer comes later, when the slot may be gone; the lambda tests the reference and drops
  // the purchase in that case.
  platform::Ref<ElementPreviewSlot> self(this);
  QuestionBuyPanel::Show(
      question, _item.price,
      [self](int count) {
        if (self) self->BuyConfirmed(count);
      },
      nullptr, _item.category == DidArere::Constants::INFINITE_CATEGORY);
}

void ElementPreviewSlot::BuyConfirmed(int count) {
  if (count <= 0) return;
  // The product is formed in 64 bits, since 50,000 pieces at 50,000 make 2,500,000,000, beyond the
  // 32-bit maximum of 2,147,483,647. Such a total is refused before any payment.
  const int64_t total = int64_t{count} * _item.price.Value;
  if (total > INT32_MAX) return;
  const Price price = Price::GetPrice(static_cast<int32_t>(total), _item.price.Currency);
  // Payment comes first: when it fails, no prize is shown and no count changes.
  if (!ShopPurchaseManager::Buy(price, CurrencyLogCategory::BUY_GOODS, "")) return;
  Prize prize;
  prize.type = PrizeType::BUILD_ELEMENT;
  prize.itemKey = _item.key;
  prize.count = count;
  PanelGetPrize::Show({prize});
  UserCraftItems::ChangeAmount(_item.id, count);
  UserCraftItems::SaveItemsToDB(std::span<const DidArere::BlocksParamsItem>(&_item, 1));
}

int BuildInGamePreviewSlot::minLevel() { return PropManager::GetConfigInt(CONFIG_MIN_LEVEL, 0); }

// The comparison is strict, so a player exactly at the minimum level is not blocked. Sets other
// than CITY are never blocked.
bool BuildInGamePreviewSlot::NeedBlockByLevel() const {
  return _item.set == DidArere::BuildElementSet::CITY && DataTransfer::UserData::Level < minLevel();
}

// Must run after the base Setup, which shows the price of an unowned item and sets the icon's
// alpha; both are overridden here.
void BuildInGamePreviewSlot::BlockByLevel() {
  if (_disableByLevel) _disableByLevel->SetActive(true);
  if (_levelLabel) _levelLabel->SetText(std::to_string(minLevel()) + " " + platform::Localization::Get("0400"));
  if (_labelPrice) _labelPrice->GetGameObject().SetActive(false);
  if (_textureItem) _textureItem->SetAlpha(0.5f);
}

// True when this item is the single unowned one of its category and set. With three of four owned,
// the fourth gives true; with two unowned, or for an item already owned, the result is false.
bool BuildInGamePreviewSlot::IsItemLastInSet() const {
  int unowned = 0;
  bool thisOne = false;
  for (const DidArere::BlocksParamsItem& other : DidArere::BlocksParamsData::Items()) {
    if (other.category != _item.category || other.set != _item.set || UserCraftItems::GetCount(other.id) != 0) continue;
    ++unowned;
    thisOne = thisOne || other.id == _item.id;
  }
  return unowned == 1 && thisOne;
}

void BuildInGamePreviewSlot::Setup(const DidArere::BlocksParamsItem& item) {
  ElementPreviewSlot::Setup(item);
  // Replaces the owned count that the base Setup has just written with an infinity sign.
  if (_labelCount) _labelCount->SetText("\xE2\x88\x9E");
  // The same icons are reused for the set, so this overrides the choice by hit points made in the
  // base Setup.
  ShowStrength(static_cast<int>(item.set));
  // A slot number outside the colour list keeps the background colour of the base Setup.
  if (_spriteBack && item.slot >= 0 && static_cast<size_t>(item.slot) < _slotsColors.size()) {
    _spriteBack->color = _slotsColors[static_cast<size_t>(item.slot)];
  }
  if (NeedBlockByLevel()) {
    BlockByLevel();
    return;
  }
  if (_selector) {
    _selector->mainTexture = item.GetTexture();
    _selector->GetGameObject().SetActive(platform::Storage::Protected().GetInt(SelectedKey(item.slot), 0) == item.id);
  }
}

void BuildInGamePreviewSlot::OnPressBuy() {
  // Ownership is tested before the level, so an owned element can be selected even while its set
  // is locked. The id is stored per build slot before the event, because the slots that refresh on
  // it read the stored value to place their selection mark.
  if (Owned(_item.id)) {
    platform::Storage::Protected().SetInt(SelectedKey(_item.slot), _item.id);
    Events::UpdateCraftInfo();
    return;
  }
  if (NeedBlockByLevel()) return;
  // The last unowned item of a set is bought directly; with more left, a menu opens with this
  // item's id.
  if (IsItemLastInSet()) {
    ElementPreviewSlot::OnPressBuy();
    return;
  }
  MenuEvents::OpenMenuEvent(MenuType::BuyBuildInGameModules,
                            std::make_shared<MenuParams>(std::vector<std::any>{std::any(_item.id)}));
}
