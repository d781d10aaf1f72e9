#pragma once
// The craft menu: the build elements of one catalog category in a grid of slots, each showing
// its owned count and price and selling it. Category 0 lists the in-match elements by set and
// build slot; the others the builder blocks, owned first, strongest set first, then weakest.
#include <optional>
#include <vector>

#include "builder/BlocksParamsItem.h"
#include "platform/object/Ref.h"
#include "platform/resource/ObjectTemplate.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace DidArere {

class CraftPanel : public MenuBase {
 public:
  platform::Ref<platform::UIScrollView> _scrollView;
  platform::Ref<platform::UIGrid> _grid;
  std::optional<platform::ObjectTemplate> _templateElement;        // an ElementPreviewSlot
  std::optional<platform::ObjectTemplate> _templateInGameElement;  // a BuildInGamePreviewSlot
  platform::Ref<platform::UILabel> _labelCurrency;

  MenuType Type() const override { return MenuType::Craft; }

  void FillTable(int category);
  void OnTabClick(int tab) { FillTable(tab); }
  void Reposition();
  // The items of the category that have an icon, in the order their slots are listed.
  static std::vector<BlocksParamsItem> ItemsOf(int category);

  // The panel resource: tabs for the categories, the grid and the two slot templates.
  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;
  void Update() override;

 private:
  void SpawnSlot(const BlocksParamsItem& item, const platform::ObjectTemplate& slotTemplate);
};

}  // namespace DidArere
