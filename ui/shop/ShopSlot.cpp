/*
 * Implements the shop's item slots: SlotReset handles the widgets, selection, price, purchase and
 * sale badge, and SlotUpgradable adds levels, rarity and the upgrade timer. An item is handed over
 * with SetItem, and Init, which runs on each enabling, copies it into the widgets. Slots under the
 * same parent form a group and reach each other through ForEachSibling, which is how selecting one
 * clears the others. Buying, selecting and equipping work on the values Init has filled in, so
 * Init has to run after an item changes.
 */
#include "ui/shop/ShopSlot.h"

#include <any>
#include <memory>
#include <vector>

#include "bots/training/Tutorial.h"
#include "builder/SoundPlayer.h"
#include "core/PropManager.h"
#include "core/Utils.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITexture.h"
#include "rewards/ModificationController.h"
#include "rewards/ShardCurrency.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserData.h"
#include "shop/ShopPurchaseManager.h"
#include "ui/GlobalMessage.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/offers/ItemSalePanel.h"
#include "platform/ui/Localization.h"
#include "ui/shop/PriceLabel.h"
#include "ui/shop/ShopDetails.h"
#include "ui/shop/ShopNotification.h"

namespace {

constexpr float InBattleMessageSeconds = 3.0f;

// Says nothing outside a battle, or while no GlobalMessage exists.
void ShowInBattleMessage(const char* key) {
  if (!ModeController::IsInBattle) return;
  if (GlobalMessage* message = GlobalMessage::Instance())
    message->ShowMessage(platform::Localization::Get(key), InBattleMessageSeconds);
}

}  // namespace

// Builds the slot's widgets under root. The slot component must already be on root, since
// otherwise the widgets are made but not tied to a slot. LabelOf later finds the labels by the
// child names given here, so the two must match.
void SlotReset::BuildWidgets(platform::GameObject& root) {
  platform::Ref<platform::GameObject> self(&root);
  root.AddComponent<platform::UIButton>()->onClick.push_back([self] {
    // The handler outlives this call, so it holds a Ref and does nothing once the object is gone.
    if (!self) return;
    if (auto* slot = dynamic_cast<ISlot*>(self->GetComponent<SlotReset>())) slot->SelectSlot();
  });
  MenuPanelFactory::AddLabel(&root, "Name", "");
  auto frame = [&root](const char* name, const char* text) {
    platform::UILabel* label = MenuPanelFactory::AddLabel(&root, name, text);
    label->GetGameObject().SetActive(false);
    return platform::Ref<platform::GameObject>(&label->GetGameObject());
  };
  platform::Ref<platform::GameObject> select = frame("Selected", "Selected");
  platform::Ref<platform::GameObject> equipped = frame("Equipped", "Equipped");
  frame("Level", "")->SetActive(false);
  frame("Timer", "")->SetActive(false);
  frame("Count", "")->SetActive(false);
  PriceLabel* price = PriceLabel::Create(root, "Price");
  platform::GameObject* icon = platform::GameObject::Create("Icon");
  icon->GetTransform().SetParent(&root.GetTransform(), false);
  auto* iconTexture = icon->AddComponent<platform::UITexture>();
  icon->SetActive(false);
  platform::GameObject* badge = platform::GameObject::Create("Badge");
  badge->GetTransform().SetParent(&root.GetTransform(), false);
  auto* notification = badge->AddComponent<ShopNotification>();
  notification->Place = ShopNotification::Placement::Item;
  if (auto* slot = root.GetComponent<SlotReset>()) {
    slot->_selectFrame = select;
    slot->_equipFrame = equipped;
    slot->_priceLabel = platform::Ref<PriceLabel>(price);
    slot->ItemTexture = platform::Ref<platform::UITexture>(iconTexture);
    slot->_shopNotification = platform::Ref<ShopNotification>(notification);
    if (auto* levelled = dynamic_cast<SlotUpgradable*>(slot)) {
      levelled->_levelLabel = platform::Ref<platform::UILabel>(slot->LabelOf("Level"));
      levelled->timer = platform::Ref<platform::UILabel>(slot->LabelOf("Timer"));
    }
  }
}

// Searches direct children only and returns the first one with that name; null if there is none or
// it carries no label.
platform::UILabel* SlotReset::LabelOf(const char* child) const {
  for (int i = 0; i < GetTransform().ChildCount(); ++i) {
    platform::GameObject& object = GetTransform().GetChild(i)->GetGameObject();
    if (object.Name() == child) return object.GetComponent<platform::UILabel>();
  }
  return nullptr;
}

void SlotReset::ShowIcon(const std::string& path) {
  if (!ItemTexture) return;
  ItemTexture->textureName = path;
  ItemTexture->GetGameObject().SetActive(true);
}

void SlotReset::Awake() {
  if (_selectFrame) _selectFrame->SetActive(false);
  if (_equipFrame) _equipFrame->SetActive(false);
}

void SlotReset::OnEnable() { Init(); }

std::shared_ptr<Sale> SlotReset::MySale() const {
  if (Has || !item_) return nullptr;
  return UserItemSale::GetRent(item_->ItemId);
}

// Only stores the item; the widgets keep showing the old one until Init runs. While the tutorial
// is unfinished, the slot is also registered as a tutorial element under its item key.
void SlotReset::SetItem(std::shared_ptr<ShopItem> item) {
  item_ = std::move(item);
  if (item_ && !Training::Tutorial::IsFinished())
    Training::TrainingElement::AddTrainingElement(GetGameObject(), Training::UIElement::ShopItem, item_->ItemId);
}

void SlotReset::Init() {
  if (!item_) return;
  PrefabName = item_->ItemId;
  GetGameObject().SetName(item_->SlotSortingName);
  if (platform::UILabel* name = LabelOf("Name")) name->SetText(item_->ItemId);
  SetPrice();
  if (_shopNotification) {
    // The badge finds its item by this key, so it has to be set before the check below.
    _shopNotification->Info = item_->ItemId;
    // A badge that woke before it knew its item checks again; one not awake yet checks then.
    if (_shopNotification->Listening()) _shopNotification->CheckGoodIcon();
  }
}

void SlotReset::SetPrice() {
  if (!item_) return;
  // Taken before the label test because Buy charges ItemPrice even when the slot has no price
  // label.
  ItemPrice = item_->GetPrice();
  if (!_priceLabel) return;
  // With an open level of 5, a level 4 player sees the lock and a level 5 player the price.
  if (DataTransfer::UserData::Level < item_->OpenLevel) {
    _priceLabel->BlockByLevel(item_->OpenLevel);
  } else {
    // Clears the lock an earlier call may have left, for instance before the player gained a
    // level.
    if (_priceLabel->_blockedByLevel) _priceLabel->_blockedByLevel->GetGameObject().SetActive(false);
    _priceLabel->SetPrice(ItemPrice, false);
  }
}

template <typename Fn>
void SlotReset::ForEachSibling(Fn&& fn) const {
  platform::Transform* parent = GetTransform().Parent();
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    // The calling slot is among the children visited, so fn can receive this slot too.
    platform::GameObject& object = parent->GetChild(i)->GetGameObject();
    if (!object.ActiveInHierarchy()) continue;
    if (auto* slot = object.GetComponent<SlotReset>()) fn(*slot);
  }
}

void SlotReset::BaseSelect() {
  if (!item_) return;
  // This slot is unselected along with the others, so its own frame may be switched on only after
  // the loop.
  ForEachSibling([](SlotReset& slot) { slot.UnSelectSlot(); });
  if (_selectFrame) _selectFrame->SetActive(true);
  UpdateSlotAppearance();
}

void SlotReset::SelectSlot() { BaseSelect(); }

void SlotReset::UnSelectSlot() {
  if (_selectFrame) _selectFrame->SetActive(false);
  UpdateSlotAppearance();
}

void SlotReset::Equip() {
  SelectSlot();
  ShowInBattleMessage("0750");
}

void SlotReset::UnEquip() {
  SelectSlot();
  ShowInBattleMessage("0769");
}

// Returns true only when the item was paid for or is free. PrefabName and ItemPrice come from
// Init, so a slot that hasn't been initialised has nothing valid to buy with.
bool SlotReset::Buy() {
  if (!item_) return false;
  const Price gameDataPrice = Price::GetPrice(PrefabName);
  // Outside a battle, a shard price the player can't get yet opens the chests menu instead of
  // trying a payment.
  if (auto shards = std::dynamic_pointer_cast<ShardCurrency>(gameDataPrice.Currency);
      shards && !shards->CanGet() && !ModeController::IsInBattle) {
    MenuEvents::OpenMenuEvent(MenuType::Chests);
    return false;
  }
  // A free item skips the payment call. For others a failed payment ends here, before the sound
  // and OnBuy.
  if (ItemPrice.Type() != CurrencyType::FREE &&
      !ShopPurchaseManager::Buy(ItemPrice, CurrencyLogCategory::BUY_GOODS, GetName()))
    return false;
  SoundPlayer::Play(Sound::Track::Coins);
  OnBuy();
  platform::Log::Info("shop: bought {}", PrefabName);
  return true;
}

void SlotReset::CheckItemSale() {
  const std::shared_ptr<Sale> sale = MySale();
  // An existing badge stops a second one from being added when this is called again.
  if (!sale || sale->RentTimeExpired() || _saleVisual) return;
  platform::GameObject* badge = PropManager::InstantiateGO(SaleBadgePath, &GetTransform());
  if (!badge) return;
  _saleVisual = platform::Ref<platform::GameObject>(badge);
  // The sale text goes to the badge's first child, so the order in which RegisterSaleBadge adds
  // its labels matters.
  platform::Transform* first = badge->GetTransform().ChildCount() > 0 ? badge->GetTransform().GetChild(0) : nullptr;
  if (auto* text = first ? first->GetGameObject().GetComponent<platform::UILabel>() : nullptr) text->SetText(sale->GetSaleText());
  if (auto* countdown = badge->GetComponentInChildren<GunSaleTimer>(true)) countdown->sale = sale;
  if (_priceLabel) _priceLabel->GetGameObject().SetActive(false);
}

void SlotReset::RegisterSaleBadge() {
  // Keeps a template that already exists under this path, which also makes repeated calls
  // harmless.
  if (platform::Resources::LoadTemplate(SaleBadgePath)) return;
  platform::Resources::RegisterTemplate(SaleBadgePath, [](platform::GameObject& badge) {
    MenuPanelFactory::AddLabel(&badge, "Label", "");
    platform::UILabel* time = MenuPanelFactory::AddLabel(&badge, "Timer", "");
    time->GetGameObject().AddComponent<GunSaleTimer>()->shortFormat = true;
  });
}

void SlotReset::UpdateSlotAppearance() {
  if (_priceLabel) _priceLabel->GetGameObject().SetActive(!Has);
  if (_equipFrame) _equipFrame->SetActive(IsEquiped());
}

ISlotEqupable* SlotReset::FindUpgradedSlot() const {
  ISlotEqupable* found = nullptr;
  ForEachSibling([&found](SlotReset& slot) {
    auto* equipable = dynamic_cast<ISlotEqupable*>(&slot);
    // The loop can't be left early, so the test on found keeps the first match.
    if (!found && equipable && slot.Item() && ModificationController::IsItemInAnySlot(slot.Item()->ItemId))
      found = equipable;
  });
  return found;
}

ISlotEqupable* SlotReset::FindCorrectSlotWithShopItem(const ShopItem* shopItem) const {
  ISlotEqupable* found = nullptr;
  ForEachSibling([&found, shopItem](SlotReset& slot) {
    auto* equipable = dynamic_cast<ISlotEqupable*>(&slot);
    // Compares the object, not its key: another ShopItem with the same ItemId doesn't match.
    if (!found && equipable && shopItem && slot.Item() == shopItem) found = equipable;
  });
  return found;
}

void SlotUpgradable::Init() {
  SlotReset::Init();
  if (_levelLabel) _levelLabel->GetGameObject().SetActive(false);
  TryInitTimer();
}

// Runs on each Init. The text is set just once per call, so Upgrading turns into Done only at a
// later call.
void SlotUpgradable::TryInitTimer() {
  if (!timer) return;
  const bool upgrading = item_ && ModificationController::IsItemInAnySlot(item_->ItemId);
  timer->GetGameObject().SetActive(upgrading);
  if (!upgrading) return;
  // An item being upgraded is taken off (for armor and consumables this changes the loadout).
  if (auto* equipable = dynamic_cast<ISlotEqupable*>(this)) equipable->UnEquip();
  timer->SetText(ModificationController::IsUpgradeFinished(item_->ItemId) ? "Done" : "Upgrading");
}

void SlotUpgradable::SetRarity() {
  if (!item_) return;
  // Turns the rank, counted from 1, into an index from 0: rank 3 gives 2.
  Rarity = PropManager::GetItemInt(item_->ItemId, "Rank") - 1;
}

void SlotUpgradable::SetModification() {
  if (!_levelLabel) return;
  _levelLabel->GetGameObject().SetActive(Has);
  if (Has) _levelLabel->SetText(std::to_string(UpgradeLevel()));
}

int SlotUpgradable::GetCountUpgrades() const {
  if (!item_) return 0;
  return static_cast<int>(PropManager::GetItemLines(item_->ItemId, "UpgradePrices").size());
}

bool SlotUpgradable::IsFullUpgrade() const {
  const int count = GetCountUpgrades();
  // With five price lines, level 4 can still be upgraded and level 5 is full. An item with no line
  // or a single one counts as full at any level.
  return count < 2 || UpgradeLevel() >= count;
}

void SlotUpgradable::UpdateSlotAppearance() {
  SlotReset::UpdateSlotAppearance();
  SetModification();
}

void SlotUpgradable::Upgrade() {
  if (auto menus = MenuController::Instance(); menus && menus->IsMenuOpened(MenuType::Modification)) return;
  auto* equipable = dynamic_cast<ISlotEqupable*>(this);
  // The menu receives the item first and the slot second. std::any needs the exact stored type to
  // read them back, so order and types must stay in step with the reader.
  MenuEvents::OpenMenuEvent(MenuType::Modification,
                            std::make_shared<MenuParams>(std::vector<std::any>{item_, equipable}));
}

void SlotUpgradable::CheckFinishedUpgrade() {
  if (_alreadyShowUpgrade || !item_ || !ModificationController::IsUpgradeFinished(item_->ItemId)) return;
  // Set before the delays, so that calls made during the wait don't open the upgrade twice.
  _alreadyShowUpgrade = true;
  platform::Ref<SlotUpgradable> self(this);
  Tools::Utils::DelayedCall(0.1f, [self] {
    if (!self) return;
    // The pane is filled first and its upgrade handler runs 0.2 s later, about 0.3 s after the
    // call. Each step checks the Ref again, as the slot may be destroyed in between.
    self->SetShopDetails();
    Tools::Utils::DelayedCall(0.2f, [self] {
      if (self && self->Details) self->Details->OnUpgrade();
    });
  });
}
