#pragma once
// The upgrade panel, opened from the shop with the item to upgrade (parameter 0, a ShopItem).
// It shows the two upgrade slots, the item's rows at its level and the next, and by the state
// of the shown slot: the level it needs, the start button with the price in upgrade points,
// the running timer with the Energy speed-up and the ad button, or the apply button once the
// time is up. Applying plays the level-up animation, during which nothing can be pressed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "shop/ShopItem.h"
#include "ui/menu/MenuBase.h"

class ModificationAnimation;
class ModificationSlot;
namespace Modification {
enum class SlotNumber;
class ModificationItem;
}  // namespace Modification

class ModificationPanel : public MenuBase {
 public:
  static constexpr const char* EMPTY_SLOT_MESSAGE = "ui.globalmessage.slotisempty";
  static constexpr const char* NEED_LEVEL_KEY = "0359";
  enum class PanelState { UpgradeUnavailable = 0, ReadyForUpgrade = 1, OnUpgrade = 2, UpgradeEnd = 3 };

  MenuType Type() const override { return MenuType::Modification; }

  platform::Ref<platform::UILabel> _baseInfo, _nextInfo;
  // The parameter tables of the current and the next level.
  platform::Ref<ModificationSlot> _currentModificationSlot, _nextModificationSlot;
  platform::Ref<platform::UILabel> _icon;
  platform::Ref<platform::GameObject> _blockButtonObject, _startUpgradeButton, _speedUpUpgradeButton,
      _watchAdsButtonObject, _endTimeIcon;
  platform::Ref<platform::UIButton> _watchAdsButton;
  platform::Ref<platform::UILabel> _needLevel, _upgradePointsPrice, _speedUpPrice, _timerLabel;
  platform::Ref<ModificationAnimation> _modificationAnimation;
  platform::Ref<platform::GameObject> _endUpgradeButtonAnimation;
  platform::Ref<platform::GameObject> _slotBlackout1, _slotBlackout2;

  Modification::SlotNumber CurrentSlot() const { return _currentSlot; }
  PanelState State() const { return _state; }
  bool CanInteract() const { return _canInteract; }

  void OpenItem(const ShopItem& item);
  void OpenCurrentSlot();
  void FillItemInfo(const Modification::ModificationItem& item);
  void SwitchUpgradeStatus(bool isOnUpgrade, bool isTimeEnd);
  void SwitchButtonState(PanelState state);
  void SetTimer(Modification::SlotNumber slot);
  void ApplyUpgrade();
  void CheckSoftTasks();
  void AnimationFinish();
  void FillBaseInfoFields();
  void FillNextInfoFields();
  void ChangeSlotVisual();
  void TryOpenSlot(Modification::SlotNumber slot);

  void OnStartUpgradeClick();
  void OnPurchaseClicked();
  void OnAdsButtonClicked();
  void OnAdsWatched();
  void OnSlotFirstClicked();
  void OnSlotSecondClicked();
  void Close() override;
  void OnEndUpgradeTimer(Modification::SlotNumber slot);

  static void BuildResource(platform::GameObject& root);

  ModificationPanel();
  ~ModificationPanel() override;

 protected:
  void Awake() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  std::string RowsText(int32_t level) const;

  Modification::SlotNumber _currentSlot{1};
  std::unique_ptr<Modification::ModificationItem> _currentItem;
  std::optional<ShopItem> _itemWasOpened;
  uint8_t _currentUpgrade = 0;
  std::vector<std::string> _priceValues, _upgradeLevels;
  bool _canInteract = true;
  bool _isUpgradeApply = false;
  PanelState _state = PanelState::UpgradeUnavailable;
};
