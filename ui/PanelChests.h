#pragma once
// The chest screen: the four chests with their open prices, opened by a tap when the player
// can pay; the chest's opening animation plays and then the drawn prizes go to the reveal
// screen. An information pad lists what one chest can give, grouped by kind with summed
// chances and count ranges, and a rewarded-ad button opens a free rare chest a limited
// number of times a day. The draws are ChestsPrizesHandler's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "server/CurrencyType.h"
#include "ui/menu/MenuBase.h"

enum class Chest : int32_t;
enum class ItemGroup : int32_t;
class ChestPrize;
class PanelChestsInfoPad;

namespace platform {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}  // namespace platform

// One chest on the screen. Its model's animator reads "IsReadyForOpen" and plays "Open",
// whose end calls OpenChestEvent.
class UIChestItem : public platform::Component {
 public:
  static constexpr const char* IS_CAN_OPEN_PARAMS_NAME = "IsReadyForOpen";
  static constexpr const char* OPEN_PARAMS_NAME = "Open";
  // The length of the opening animation.
  static constexpr float OpenSeconds = 1.0f;

  Chest _chest{};
  platform::Ref<platform::GameObject> _model;
  platform::Ref<platform::UILabel> _priceValue;
  platform::Ref<platform::GameObject> _testButton;
  CurrencyType _requiredCurrency = CurrencyType::KEY;
  int32_t _requiredForOpen = 0;
  std::function<void(Chest)> OnOpenClicked;
  std::function<void(Chest)> OnInfoClicked;
  std::function<void(Chest)> OnTestClicked;

  Chest ChestType() const { return _chest; }
  // The animator's parameters.
  bool IsReadyForOpen() const { return _isReadyForOpen; }
  bool IsOpening() const { return _opening; }

  void CheckCanOpen();
  void UpdateStatus() { CheckCanOpen(); }
  void ShowModel(bool shown);
  // Plays "Open"; the callback runs once, when the animation ends.
  void PlayOpen(std::function<void()> onEnd);
  void OpenChestEvent();
  void OnOpenClick();
  void OnInfoClick();
  void OnTestClick();

 protected:
  void Start() override;

 private:
  platform::Task OpenAnimation();

  std::function<void()> _onEndOpenCallback;
  bool _isReadyForOpen = false;
  bool _opening = false;
};

// A group of the pad: the first row's kind and qualifier, the summed weights and the range.
struct PrizeGroup {
  int32_t itemType = 0;  // PrizeType
  int32_t subType = 0;   // PrizeType of "ItemType"
  int32_t percent = 0;
  int32_t minCount = 0;
  int32_t maxCount = 0;
};

// One cell of the information pad.
class ChestPossiblePrizeItem : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _name;
  platform::Ref<platform::UISprite> _background;
  platform::Ref<platform::UISprite> _shine;
  platform::Ref<platform::UITexture> _picture;
  platform::Ref<platform::GameObject> _shardFrame;
  platform::Ref<platform::GameObject> _royaleFrame;
  platform::Ref<platform::UILabel> _percent;
  platform::Ref<platform::GameObject> _count;
  platform::Ref<platform::UILabel> _countLabel;

  void ResetCell();
  void Init(ItemGroup key, const PrizeGroup& group);
};

class PanelChestsInfoPad : public platform::Component {
 public:
  static std::string ChestNameKey(Chest chest);
  static std::string ItemsKey(ItemGroup group);
  static ItemGroup GetGroupKey(const ChestPrize& row);
  // The groups in the order of their first row.
  static std::vector<std::pair<ItemGroup, PrizeGroup>> GroupPrizes(const std::vector<std::shared_ptr<ChestPrize>>& rows);

  platform::Ref<platform::UILabel> _chestName;
  std::vector<platform::Ref<platform::GameObject>> _chests;
  std::vector<platform::Ref<ChestPossiblePrizeItem>> _possiblePrizes;
  bool isActive = false;

  void Show(Chest chest);
  void Hide();
};

class PanelChests : public MenuBase {
 public:
  MenuType Type() const override { return MenuType::Chests; }
  void TryClose() override;

  std::vector<platform::Ref<UIChestItem>> _chests;
  platform::Ref<platform::UIButton> _adsButton;
  platform::Ref<PanelChestsInfoPad> _infoPad;

  bool IsChestOnOpen() const { return _isChestOnOpen; }
  void TryOpenChest(Chest chest);
  void ShowInfo(Chest chest);
  void OnAdsClick();
  void CheckForTopWindow();

  static void BuildResource(platform::GameObject& root);

 protected:
  void Awake() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  void BindChest(UIChestItem& chest);
  void OpenChestVisual(Chest chest, std::vector<std::shared_ptr<ChestPrize>> prizes);
  void ShowChestModels(bool shown);

  bool _isChestOnOpen = false;
};
