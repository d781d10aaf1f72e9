#pragma once
// A weapon slot of the slot bar: its icon, its selection frame, and arming the weapon it
// shows when the player selects it. Only slots of the shown group listen (they subscribe
// while enabled). onSelect carries the selected slot index to weapon and build slots alike.
#include <string>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UITexture.h"

class InventorySlot : public platform::Component {
 public:
  // The slot index the player selected.
  static inline EventHandler<int> onSelect{EventStart::EmptyHandler};

  int _index = 0;  // 0 to 4, set in the scene
  platform::Ref<platform::UITexture> _itemTexture;
  platform::Ref<platform::GameObject> _selector;

  virtual void OnSetupSlots();
  virtual void OnSelectItem(int index);
  void OnClickItem() { onSelect.Invoke(_index); }
  // The weapon key the slot shows: an equipped rent of this slot outside battle royale and
  // the tutorial, else the current loadout's weapon of the slot.
  std::string ItemName() const;
  static bool IsEmpty(int slot);

  static void ResetForTests() { onSelect.Reset(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ShowSelector(bool shown);

 private:
  void OnBroadcastString(const std::string& message);
};
