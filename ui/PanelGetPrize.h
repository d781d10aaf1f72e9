#pragma once
// The prize reveal screen: what the player has just received, one prize at a time (each shown
// until the player taps), then, when there were several, a grid of all of them whose cells
// scale in one after another. It only shows; the caller grants. Opened with a list of
// PrizeItem as its first parameter; an empty list opens nothing. Every prize revealed is also
// kept (Revealed), which is what the main job and tests read.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "rewards/Prize.h"
#include "rewards/PrizeItem.h"
#include "server/CurrencyType.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace platform

class PanelGetPrize : public MenuBase {
 public:
  enum class Look { Simple, Rare, Epic, Legendary };

  // One grid cell.
  struct Cell {
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::TweenScale> scale;
    platform::Ref<platform::UITexture> image;
    platform::Ref<platform::UISprite> background;
    platform::Ref<platform::GameObject> count;
    platform::Ref<platform::UILabel> countLabel;
    platform::Ref<platform::GameObject> shardFrame;
    platform::Ref<platform::GameObject> royaleFrame;
  };

  static void Show(const PrizeItem& prize);
  static void Show(const std::vector<PrizeItem>& prizes);
  static void Show(const std::vector<Prize>& prizes);
  // Every prize shown on this screen in this run, in order.
  static const std::vector<PrizeItem>& Revealed();
  // Runs at every tap: the match's level controller shows a level-up that is due.
  static inline void (*onTap)() = nullptr;
  static void ResetForTests();
  static void BuildResource(platform::GameObject& root);

  MenuType Type() const override { return MenuType::GetPrize; }
  void TryClose() override;
  // The rare look for any currency but coins, else the simple one.
  void SetBackByPrice(CurrencyType currency);

  bool IsRevealing() const { return !_isCanClose; }
  const std::vector<Cell>& Cells() const { return _items; }
  int ElementIndexForScale() const { return _elementIndexForScale; }

  platform::Ref<platform::GameObject> _item;
  platform::Ref<platform::TweenScale> _itemScale;
  platform::Ref<platform::UILabel> _name;
  platform::Ref<platform::UITexture> _image;
  platform::Ref<platform::UISprite> _background;
  platform::Ref<platform::UISprite> _shine;
  platform::Ref<platform::UISprite> _shadow;
  platform::Ref<platform::GameObject> _count;
  platform::Ref<platform::UILabel> _countLabel;
  platform::Ref<platform::GameObject> _shardFrame;
  platform::Ref<platform::GameObject> _royaleFrame;
  platform::Ref<platform::GameObject> _allItems;
  platform::Ref<platform::UIGrid> _grid;

 protected:
  void OnShow() override;

 private:
  platform::Task Reveal(std::vector<PrizeItem> prizes);
  void ResetItem();
  void ShowPrize(const PrizeItem& prize);
  void SetLook(Look look);
  void FillItems(const std::vector<PrizeItem>& prizes);
  void ScaleNextCell();

  bool _isClicked = false;
  bool _isCanClose = false;
  std::vector<Cell> _items;
  int _elementIndexForScale = 0;
};
