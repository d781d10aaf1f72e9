/*
 * Fills the build shop's grid with one slot for each item of a category. BuildResource makes the
 * tabs, the scrolling grid and two slot templates; OnShow opens category 0 through FillTable,
 * which empties the grid, takes the sorted list from ItemsOf and spawns the slots. BuildSlot gives
 * both slot types the same widgets, and each slot handles its own buy press. BuildResource has to
 * run first, since FillTable does nothing without a grid and spawns nothing without a template.
 */
#include "ui/CraftMenuPanel.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "builder/BlocksParamsData.h"
#include "builder/DidArereConstants.h"
#include "builder/ElementPreviewSlot.h"
#include "builder/SyncBuildModules.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "server/userdata/UserCraftItems.h"
#include "ui/MenuPanelFactory.h"

namespace DidArere {

namespace {

using DataTransfer::AuthoriData::UserCraftItems;

// The categories of the tabs: 0 the in-match elements, then the builder's block kinds.
constexpr int kCategories = 7;

// The widgets every slot shows: icon, background, owned count, price, strength pictures.
template <typename Slot>
void BuildSlot(platform::GameObject& root) {
  auto* slot = root.AddComponent<Slot>();
  slot->_spriteBack = root.AddComponent<platform::UISprite>();
  platform::GameObject* icon = platform::GameObject::Create("Texture");
  icon->GetTransform().SetParent(&root.GetTransform(), false);
  slot->_textureItem = icon->AddComponent<platform::UITexture>();
  slot->_labelCount = MenuPanelFactory::AddLabel(&root, "Count", "");
  slot->_labelPrice = MenuPanelFactory::AddLabel(&root, "Price", "");
  platform::GameObject* strength = platform::GameObject::Create("Strength");
  strength->GetTransform().SetParent(&root.GetTransform(), false);
  // The pictures are named "0" to "2" after their position.
  for (int n = 0; n < 3; ++n) {
    platform::GameObject* picture = platform::GameObject::Create(std::to_string(n));
    picture->GetTransform().SetParent(&strength->GetTransform(), false);
    picture->AddComponent<platform::UISprite>();
  }
  slot->_strengthIcons = strength;
  // The button's callback holds a Ref, so a press after the slot is gone does nothing.
  platform::Ref<Slot> self(slot);
  root.AddComponent<platform::UIButton>()->onClick.push_back([self] {
    if (self) self->OnPressBuy();
  });
}

}  // namespace

// Returns copies of the category's items in display order, leaving out those without a texture.
// Stable sorting keeps the catalogue's order between items with equal keys.
std::vector<BlocksParamsItem> CraftPanel::ItemsOf(int category) {
  std::vector<BlocksParamsItem> items;
  for (const BlocksParamsItem& item : BlocksParamsData::Items()) {
    if (item.category == category && item.GetTexture()) items.push_back(item);
  }
  if (category == Constants::INFINITE_CATEGORY) {
    std::stable_sort(items.begin(), items.end(), [](const BlocksParamsItem& a, const BlocksParamsItem& b) {
      // The pieces of one set stand together: set 1 slot 3 comes before set 2 slot 0.
      return std::tuple(static_cast<int>(a.set), a.slot) < std::tuple(static_cast<int>(b.set), b.slot);
    });
  } else {
    // Owned here means held in the inventory at all, whatever the amount.
    const auto owned = [](const BlocksParamsItem& item) { return UserCraftItems::UserBlocks.contains(item.id) ? 0 : 1; };
    std::stable_sort(items.begin(), items.end(), [&](const BlocksParamsItem& a, const BlocksParamsItem& b) {
      // Owned items come first, then higher sets, then lower hp. An owned item of set 1 precedes
      // an unowned one of set 3; between two unowned items set 3 precedes set 1, and within a set
      // 50 hp precedes 100.
      return std::tuple(owned(a), -static_cast<int>(a.set), a.hp) < std::tuple(owned(b), -static_cast<int>(b.set), b.hp);
    });
  }
  return items;
}

void CraftPanel::OnShow() { FillTable(0); }

void CraftPanel::Update() {
  // The balance is read again each frame while the panel is open, so a purchase or income shows
  // without any event.
  if (IsOpened() && _labelCurrency) _labelCurrency->SetText(std::to_string(SyncBuildModules::Modules));
}

void CraftPanel::FillTable(int category) {
  if (!_grid) return;
  // Detached first: the grid lays out only the new slots, the old ones go at the frame's end.
  platform::Transform& grid = _grid->GetTransform();
  // Detaching is also what ends this loop: Destroy works later, so the child count would not fall
  // by it alone.
  while (grid.ChildCount() > 0) {
    platform::Transform* child = grid.GetChild(0);
    child->SetParent(nullptr);
    platform::Object::Destroy(&child->GetGameObject());
  }
  const std::optional<platform::ObjectTemplate>& slotTemplate =
      category == Constants::INFINITE_CATEGORY ? _templateInGameElement : _templateElement;
  // The grid is already empty here, so a missing template leaves an empty table, not the previous
  // category.
  if (!slotTemplate) return;
  for (const BlocksParamsItem& item : ItemsOf(category)) SpawnSlot(item, *slotTemplate);
  Reposition();
  // Once more after the slots have taken their names and sizes.
  _grid->repositionNow = true;
}

void CraftPanel::SpawnSlot(const BlocksParamsItem& item, const platform::ObjectTemplate& slotTemplate) {
  platform::GameObject* object = slotTemplate.Instantiate(&_grid->GetTransform(), false);
  if (!object) return;
  object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The slot's pose is reset to neutral under the grid, and Reposition then gives it its cell.
  object->GetTransform().SetLocalScale(glm::vec3(1.0f));
  // The item is filled in before activation, so the slot does not come up without its data.
  if (auto* slot = object->GetComponent<ElementPreviewSlot>()) slot->Setup(item);
  object->SetActive(true);
}

// The grid goes first, because the scroll view is reset to content that must already be in place.
void CraftPanel::Reposition() {
  if (_grid) _grid->Reposition();
  if (_scrollView) _scrollView->ResetPosition();
}

void CraftPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.AddComponent<CraftPanel>();
  platform::Ref<CraftPanel> self(panel);
  platform::GameObject* tabs = platform::GameObject::Create("Tabs");
  tabs->GetTransform().SetParent(&root.GetTransform(), false);
  for (int tab = 0; tab < kCategories; ++tab) {
    // The tab number is captured by value and serves as name, caption and category, so the tab
    // order must match the category numbers.
    MenuPanelFactory::AddButton(tabs, "Tab" + std::to_string(tab), std::to_string(tab), [self, tab] {
      if (self) self->OnTabClick(tab);
    });
  }
  platform::GameObject* scroll = platform::GameObject::Create("ScrollView");
  scroll->GetTransform().SetParent(&root.GetTransform(), false);
  panel->_scrollView = scroll->AddComponent<platform::UIScrollView>();
  platform::GameObject* grid = platform::GameObject::Create("Grid");
  grid->GetTransform().SetParent(&scroll->GetTransform(), false);
  auto* layout = grid->AddComponent<platform::UIGrid>();
  layout->sorting = platform::UISorting::Ascending;
  // Four cells of 160 units make a row 640 wide; the fifth item starts the second row.
  layout->maxPerLine = 4;
  layout->cellWidth = 160.0f;
  layout->cellHeight = 160.0f;
  panel->_grid = layout;
  // The template keeps the builder function, and every Instantiate in SpawnSlot gives a separate
  // slot object made by it.
  panel->_templateElement.emplace("CraftSlot", &BuildSlot<ElementPreviewSlot>);
  panel->_templateInGameElement.emplace("CraftInGameSlot", &BuildSlot<BuildInGamePreviewSlot>);
  panel->_labelCurrency = MenuPanelFactory::AddLabel(&root, "Currency", "0");
  MenuPanelFactory::AddButton(&root, "ButtonClose", "X", [self] {
    if (self) self->Close();
  });
}

}  // namespace DidArere
