#pragma once
// A shop slot whose item can be put on and taken off; the details pane and the upgrade menu
// talk to any slot through it.

class ISlotEqupable {
 public:
  virtual ~ISlotEqupable() = default;
  virtual void Equip() = 0;
  virtual void UnEquip() = 0;
  virtual bool IsEquiped() const = 0;
};
