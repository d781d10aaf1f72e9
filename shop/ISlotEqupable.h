#pragma once
// The two faces of a shop slot: the details pane, the upgrade menu and the upgrade-applied
// notification reach the slot of an item through them, whatever its kind.
class ShopItem;

class ISlot {
 public:
  virtual ~ISlot() = default;
  virtual void Init() = 0;
  virtual void SelectSlot() = 0;
  virtual void UnSelectSlot() = 0;
  // True when the item was paid for (or free) and granted.
  virtual bool Buy() = 0;
  virtual const ShopItem* Item() const = 0;
};

// A slot whose item can be put on and taken off.
class ISlotEqupable : public virtual ISlot {
 public:
  virtual void Equip() = 0;
  virtual void UnEquip() = 0;
  virtual bool IsEquiped() const = 0;
};
