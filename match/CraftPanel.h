#pragma once
// The battle-royale craft menu: the items of the battle royale as a grid (one row per slot,
// one column per rank) on a weapons and an armor tab, and the gathered resources on a third.
// In the garage the player spends prints there to upgrade an item; in a match the player
// crafts the item shown, which hands it over at once. It closes itself when the own player
// dies, and closing refreshes the HUD's quick-craft buttons first. Main thread only.
#include <vector>

#include "match/CraftPanelDetails.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "rewards/PrizeType.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

namespace BattleRoyale {

class VisualItem;

class CraftPanel : public MenuBase {
 public:
  enum class State { GUNS = 0, ARMORS = 1, RESOURCES = 2 };
  static constexpr const char* LockResource = "locked";

  // The open menu; empty when none is open.
  static platform::Ref<CraftPanel> Instance() { return instance; }

  platform::Ref<platform::Transform> _allItemsParent;
  platform::Ref<platform::GameObject> _fifthBlock;
  std::vector<CraftPanelDetails::ResourceBlock> _resources;  // one per resource kind, in kind order
  platform::Ref<CraftPanelDetails> _details;
  platform::Ref<platform::Animator> _bounceAnim;
  platform::Ref<platform::GameObject> _printShopTab, _royaleChestTab;
  platform::Ref<platform::GameObject> _lock;
  State state = State::GUNS;

  MenuType Type() const override { return MenuType::BattleRoyaleCraft; }
  void Close() override;

  const std::vector<platform::Ref<VisualItem>>& AllItems() const { return _allItems; }

  void OnTabClick(int tabIndex);
  void FillItems(PrizeType type);
  void FillResources();
  void UpdatePanel(bool refreshDetails);
  void OnItemClick(int id);
  void OnCreateItemClick();
  void OnUpgradeItemClick();
  void ToChest();
  void SetupLock(bool state);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task UpgradingAnim();
  void StartBounce();

  std::vector<platform::Ref<VisualItem>> _allItems;
  bool subscribed = false;
  static inline platform::Ref<CraftPanel> instance;
};

}  // namespace BattleRoyale
