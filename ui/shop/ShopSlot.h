#pragma once
// A shop slot: one item of a shop page with its price or lock level, whether it is owned and
// worn, its rent badge and its news badge. Selecting it fills the details pane, whose buttons
// call back into the slot to buy, equip, take off or upgrade. SlotReset is the common part of
// every kind; SlotUpgradable adds what levelled items need (level, rarity, running upgrade).
#include <memory>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "rewards/PrizeType.h"
#include "rewards/Sale.h"
#include "shop/ISlotEqupable.h"
#include "shop/Price.h"
#include "shop/ShopItem.h"

namespace platform {
class UITexture;
}

class PriceLabel;
class ShopDetails;
class ShopNotification;

class SlotReset : public platform::Component, public virtual ISlot {
 public:
  platform::Ref<platform::GameObject> _selectFrame, _equipFrame;
  platform::Ref<ShopDetails> Details;
  platform::Ref<ShopNotification> _shopNotification;
  platform::Ref<PriceLabel> _priceLabel;
  std::string PrefabName;
  Price ItemPrice;
  bool Has = false;
  platform::Ref<platform::GameObject> _saleVisual;
  platform::Ref<platform::UITexture> ItemTexture;  // the item's icon, hidden until a kind sets it

  const ShopItem* Item() const override { return item_.get(); }
  const std::shared_ptr<ShopItem>& SharedItem() const { return item_; }
  // The rent of the item while it is not owned.
  std::shared_ptr<Sale> MySale() const;

  void Init() override;
  virtual void SetItem(std::shared_ptr<ShopItem> item);
  virtual void Equip();
  virtual void UnEquip();
  void SelectSlot() override;
  void UnSelectSlot() override;
  bool Buy() override;
  virtual void OnBuy() {}
  virtual void CheckItemSale();
  virtual PrizeType GetItemType() const { return PrizeType::GUN; }
  virtual int GetItemCount() const { return 1; }
  virtual std::string GetName() const { return item_ ? item_->ItemId : std::string(); }
  // Whether the item is worn; kinds that can be put on answer it (ISlotEqupable).
  virtual bool IsEquiped() const { return false; }
  // The price shows while the item is not owned, the equip frame while it is worn.
  virtual void UpdateSlotAppearance();
  virtual void SetPrice();

  // The equipable slot of the same page whose item is being upgraded; null when none.
  ISlotEqupable* FindUpgradedSlot() const;
  // The equipable slot of the same page holding that very item object (not an equal copy).
  ISlotEqupable* FindCorrectSlotWithShopItem(const ShopItem* shopItem) const;

  // The widgets every slot template carries: the tap area, frames, name, price, level, timer,
  // count and news badge.
  static void BuildWidgets(platform::GameObject& root);
  // The rent badge: the rent's text and its countdown.
  static constexpr const char* SaleBadgePath = "UI/ShopSlotSale";
  static void RegisterSaleBadge();

 protected:
  void Awake() override;
  void OnEnable() override;
  // The base select: unselects the page's other slots and shows this one's frame.
  void BaseSelect();
  // The slot component, whatever its kind, of each active sibling (this slot included).
  template <typename Fn>
  void ForEachSibling(Fn&& fn) const;
  platform::UILabel* LabelOf(const char* child) const;
  // Shows the icon picture at that resource path.
  void ShowIcon(const std::string& path);

  std::shared_ptr<ShopItem> item_;
};

class SlotUpgradable : public SlotReset {
 public:
  platform::Ref<platform::UILabel> _levelLabel, timer;
  int Rarity = 0;
  int upgradeLevel = 0;  // the owned record's level; 0 when not owned

  void Init() override;
  void UpdateSlotAppearance() override;
  virtual void SetShopDetails() { BaseSelect(); }
  void SetRarity();
  void SetModification();
  int UpgradeLevel() const { return upgradeLevel > 0 ? upgradeLevel : 1; }
  int GetCountUpgrades() const;
  bool IsFullUpgrade() const;
  // The upgrade menu on this slot's item, unless it is open already.
  void Upgrade();

 protected:
  void TryInitTimer();
  // Once in the slot's life: an upgrade that finished while the player was away shows the
  // slot's details and then the upgrade menu.
  void CheckFinishedUpgrade();
  bool _alreadyShowUpgrade = false;
};
