/*
 * Builds the craft menu's object tree in code and registers it as a template under the menu's
 * default path. BuildPanel creates the grid, the resources tab, the tab buttons and, through
 * BuildDetails, the details pane, and writes the created objects into the public fields that
 * CraftPanel and CraftPanelDetails work with. Clicks travel back through callbacks that hold a Ref
 * to their target, so a click after the target is gone does nothing.
 */
#include "match/CraftPanelLayout.h"

#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "match/CraftPanel.h"
#include "match/CraftPanelDetails.h"
#include "match/VisualItem.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/object/ChildObject.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "ui/menu/MenuData.h"

namespace {

using BattleRoyale::CraftPanel;
using BattleRoyale::CraftPanelDetails;
using BattleRoyale::VisualItem;

platform::UILabel* Label(platform::GameObject& parent, std::string name) {
  return platform::CreateChild(parent, std::move(name))->AddComponent<platform::UILabel>();
}

// The sprite is needed beyond the picture: BuildDetails fetches it from the craft button to have
// it tinted with the button's state.
platform::UIButton* Button(platform::GameObject& parent, std::string name, std::function<void()> onClick) {
  platform::GameObject* object = platform::CreateChild(parent, std::move(name));
  object->AddComponent<platform::UISprite>();
  auto* button = object->AddComponent<platform::UIButton>();
  button->onClick.push_back(std::move(onClick));
  return button;
}

// A call on the panel of this copy of the layout, if it still exists.
std::function<void()> On(CraftPanel* panel, void (*call)(CraftPanel&)) {
  // The closure stores a Ref because it lives on in the button after the builder returns. The call
  // itself is a plain function pointer, so lambdas passed in must not capture anything.
  platform::Ref<CraftPanel> self(panel);
  return [self, call] {
    if (self) call(*self);
  };
}

// Rank comes before slot in the parameters but after it in the name: rank 2 of slot 4 becomes
// "Cell_4_2". Both are ints, so swapped arguments would compile and put items in the wrong cells.
void BuildCell(platform::GameObject& row, int rank, int slot) {
  platform::GameObject* object = platform::CreateChild(row, fmt::format("Cell_{}_{}", slot, rank));
  object->AddComponent<platform::UISprite>();
  platform::GameObject* selector = platform::CreateChild(*object, "Selector");
  selector->AddComponent<platform::UISprite>();
  selector->SetActive(false);
  auto* picture = platform::CreateChild(*object, "Item")->AddComponent<platform::UITexture>();
  auto* level = Label(*object, "Level");
  auto* cell = object->AddComponent<VisualItem>();
  cell->texture = picture;
  cell->labelLevel = level;
  cell->selector = selector;
  cell->indexColumn = rank;
  cell->indexRow = slot;
  platform::Ref<VisualItem> self(cell);
  object->AddComponent<platform::UIButton>()->onClick.push_back([self] {
    if (self) self->OnClick();
  });
}

// The ready flag starts false; for the details pane, SetupResources sets it on each item shown.
CraftPanelDetails::ResourceBlock Block(platform::GameObject& parent, std::string name) {
  platform::GameObject* object = platform::CreateChild(parent, std::move(name));
  CraftPanelDetails::ResourceBlock block;
  block.icon = platform::CreateChild(*object, "Icon")->AddComponent<platform::UITexture>();
  block.label = Label(*object, "Label");
  return block;
}

void BuildDetails(platform::GameObject& root, CraftPanel& panel) {
  platform::GameObject* object = platform::CreateChild(root, "Details");
  auto* details = object->AddComponent<CraftPanelDetails>();
  // Gives the panel its link to the pane, so the panel need not search the tree for it.
  panel._details = details;
  details->textureItem = platform::CreateChild(*object, "Picture")->AddComponent<platform::UITexture>();
  details->labelTitle = Label(*object, "Title");

  platform::GameObject* stats = platform::CreateChild(*object, "Pad_Stats");
  details->padStats = stats;
  details->labelPowerTTX = Label(*stats, "PowerName");
  details->labelPower = Label(*stats, "Power");
  details->labelDistanceTTX = Label(*stats, "RangeName");
  details->labelRange = Label(*stats, "Range");

  platform::GameObject* upgrade = platform::CreateChild(*object, "Pad_GarageHavePrints");
  details->padGarageHavePrints = upgrade;
  details->labelPrintsCount = Label(*upgrade, "Prints");
  Button(*upgrade, "Button_Upgrade", On(&panel, [](CraftPanel& p) { p.OnUpgradeItemClick(); }));

  platform::GameObject* battle = platform::CreateChild(*object, "Pad_InBattle");
  details->padInBattle = battle;
  // The order of the blocks has a meaning: SetupResources uses block 0 for the previous rank and
  // block i for the listed cost i - 1. As at most six costs are listed, blocks 7 and 8 of the nine
  // stay blank.
  for (int i = 0; i < CraftPanelLayout::kDetailsBlocks; ++i) {
    details->resources.push_back(Block(*battle, fmt::format("Requirement_{}", i)));
  }
  platform::UIButton* create = Button(*battle, "Button_Create", On(&panel, [](CraftPanel& p) { p.OnCreateItemClick(); }));
  details->createButtonCollider = create;
  // SetCreateButton tints the widgets in this list, so both the button's face and its caption have
  // to be in it to grey out together.
  details->createButtonWidgets.emplace_back(create->GetComponent<platform::UISprite>());
  details->createButtonWidgets.emplace_back(Label(create->GetGameObject(), "Label"));

  platform::GameObject* blocked = platform::CreateChild(*object, "Pad_Blocked");
  details->padBlocked = blocked;
  details->labelNoPrints = Label(*blocked, "NoPrints");
  details->labelNoPrintsCount = Label(*blocked, "NoPrintsCount");

  platform::GameObject* buy = platform::CreateChild(*object, "Pad_BuyOne");
  details->padBuyOne = buy;
  details->labelYouNeedPrints = Label(*buy, "YouNeedPrints");

  // Must come after all five pad fields are set, since the references are used here without a
  // check. The pads then stay hidden until an item is set up.
  for (const auto& pad : details->GetPads()) pad->SetActive(false);
}

void BuildPanel(platform::GameObject& root) {
  root.AddComponent<platform::UIPanel>();
  auto* panel = root.AddComponent<CraftPanel>();

  platform::GameObject* items = platform::CreateChild(root, "Items");
  platform::GameObject* resources = platform::CreateChild(root, "Resources");
  // The panel starts in State::GUNS, so the resources content begins hidden and the item grid
  // visible.
  resources->SetActive(false);
  panel->_allItemsParent = &items->GetTransform();
  for (int slot = 0; slot < CraftPanelLayout::kRows; ++slot) {
    platform::GameObject* row = platform::CreateChild(*items, fmt::format("Row_{}", slot));
    // Five rows of five ranks make 25 cells. The last row, slot 4, is also handed to the panel by
    // itself, as armor has no items for it.
    if (slot == CraftPanelLayout::kRows - 1) panel->_fifthBlock = row;
    for (int rank = 0; rank < CraftPanelLayout::kRanks; ++rank) BuildCell(*row, rank, slot);
  }
  // Pushed in kind order, so that the index in _resources equals the resource kind.
  for (int kind = 0; kind < BattleRoyaleResources::NUM_RESOURCES; ++kind) {
    panel->_resources.push_back(Block(*resources, fmt::format("Resource_{}", kind)));
  }

  // Each tab shows its own content, then asks the menu to fill it.
  platform::GameObject* tabs = platform::CreateChild(root, "Tabs");
  platform::Ref<platform::GameObject> itemsRef(items), resourcesRef(resources);
  platform::Ref<CraftPanel> self(panel);
  // The helper captures by reference and is used only inside this function, while the click
  // closure inside copies its Refs because it outlives it. The indexes passed below match
  // CraftPanel::State: 0 and 1 share the item grid, 2 shows the resources.
  auto tab = [&](const char* name, int index) {
    Button(*tabs, name, [self, itemsRef, resourcesRef, index] {
      if (!self) return;
      if (itemsRef) itemsRef->SetActive(index != 2);
      if (resourcesRef) resourcesRef->SetActive(index == 2);
      self->OnTabClick(index);
    });
  };
  tab("Tab_Guns", 0);
  tab("Tab_Armors", 1);
  tab("Tab_Resources", 2);
  panel->_printShopTab = platform::CreateChild(*tabs, "Tab_PrintShop");
  panel->_royaleChestTab = &Button(*tabs, "Tab_RoyaleChest", On(panel, [](CraftPanel& p) { p.ToChest(); }))->GetGameObject();

  BuildDetails(root, *panel);
  Button(root, "ButtonClose", On(panel, [](CraftPanel& p) { p.Close(); }));
}

}  // namespace

// The two paths are checked separately, so a menu already present can be combined with the
// built-in lock mark or the other way round.
void CraftPanelLayout::Register() {
  const std::string path = MenuData::GetDefaultPath(MenuType::BattleRoyaleCraft);
  if (!platform::Resources::LoadTemplate(path)) platform::Resources::RegisterTemplate(path, BuildPanel);
  if (!platform::Resources::LoadTemplate(CraftPanel::LockResource)) {
    platform::Resources::RegisterTemplate(CraftPanel::LockResource, [](platform::GameObject& root) {
      // The resource path serves as the sprite name too, so changing LockResource changes both.
      root.AddComponent<platform::UISprite>()->spriteName = CraftPanel::LockResource;
    });
  }
}
