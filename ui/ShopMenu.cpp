/*
 * Drives the shop as a small state machine over one category, one page and the Pages or Slots
 * state. Choosing a category clears the slot grid and shows that category's page buttons. Choosing
 * a page fills the grid from ItemLoader's list, numbers and orders the slots, and a task then
 * selects one after the frame has ended. The category has to be set before the page, because the
 * page is looked up within the current category and setting a category returns to the page list.
 * The static part at the end registers the slot templates that the grid later instantiates by
 * path, and builds the panel's object tree.
 */
#include "ui/ShopMenu.h"

#include <algorithm>
#include <any>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "core/Utils.h"
#include "platform/data/NumberText.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/resource/Resources.h"
#include "platform/task/Task.h"
#include "rewards/PrizeManager.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "shop/BankPanel.h"
#include "shop/ItemLoader.h"
#include "shop/PanelUserCurrency.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/menu/MenuParameter.h"
#include "ui/shop/ShopDetails.h"
#include "ui/shop/ShopNotification.h"
#include "ui/shop/ShopSlot.h"
#include "ui/shop/ShopSlotKinds.h"

namespace {

using Category = ShopController::Category;

// GunSets has no tab of its own. It is entered through an extra button among the BattleRoyal
// pages, and Close leads back there.
constexpr Category Tabs[] = {Category::Guns, Category::Armor, Category::Hero, Category::Consumable, Category::BattleRoyal};
// Each category here gets a page grid named after it. SetCategory and FillPageButtons find the
// grid by that name, so a category left out would show no page buttons.
constexpr Category AllCategories[] = {Category::Guns,       Category::Armor,       Category::Hero,
                                      Category::Consumable, Category::BattleRoyal, Category::GunSets};

// Looks at direct children and returns the first with that name. A null parent gives null, so
// callers may pass the pointer of an unset Ref.
platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->GetTransform().ChildCount(); ++i) {
    platform::GameObject& child = parent->GetTransform().GetChild(i)->GetGameObject();
    if (child.Name() == name) return &child;
  }
  return nullptr;
}

// A slot template: the kind's component and the widgets every slot shows. Built inactive, so
// that the menu can hand the slot its item before the slot first wakes.
template <typename Kind>
void BuildSlot(platform::GameObject& root) {
  root.AddComponent<Kind>();
  SlotReset::BuildWidgets(root);
  root.SetActive(false);
}

}  // namespace

// Hero and BattleRoyal have fixed pages. The others take theirs from the items: items without a
// ShopCategory are skipped and repeats are dropped, so items on pages "2", "1", "2" give the pages
// "1", "2".
std::vector<std::string> ShopMenu::PagesOf(Category category) {
  switch (category) {
    case Category::Hero: return {"1", "2", "3", "4"};
    case Category::BattleRoyal: return {"Fliers", "Lines"};
    default: break;
  }
  std::vector<std::string> pages;
  for (const auto& item : *ItemLoader::GetItemList(category))
    if (!item->ShopCategory.empty() && std::find(pages.begin(), pages.end(), item->ShopCategory) == pages.end())
      pages.push_back(item->ShopCategory);
  // Numbered pages (gun and consumable slots) in number order; named ones as listed.
  std::stable_sort(pages.begin(), pages.end(), [](const std::string& a, const std::string& b) {
    // Compared as numbers, because as text "10" would come before "2".
    const auto left = platform::NumberText::ParseInt(a), right = platform::NumberText::ParseInt(b);
    return left && right && *left < *right;
  });
  return pages;
}

// The name is appended to SlotTemplateFolder and must match a registered template, otherwise
// SetSlotsGrid adds no slots. Hero is the one category whose template depends on the page.
std::string ShopMenu::SlotTemplateName(Category category, const std::string& page) {
  switch (category) {
    case Category::Hero: return page == SlotEmotion::SHOP_CATEGORY ? "SlotEmotion" : "SlotSkin";
    case Category::Consumable: return "SlotGrenade";
    case Category::BattleRoyal: return "SlotFliers";
    case Category::GunSets: return "SlotGunSet";
    // The remaining categories use their enum name, so Guns gives "SlotGuns".
    default: return fmt::format("{}{}", "Slot", EnumNames<Category>::Name(category));
  }
}

// A gun set always counts as not owned, so it is never sorted behind other items for having been
// bought. A gun counts as owned while a rent entry exists for it, even if PrizeManager does not
// list it.
bool ShopMenu::IsUserHaveItem(const ShopItem& item) {
  switch (item.Type) {
    case PrizeType::BR_GUN_SET: return false;
    case PrizeType::GUN:
      if (UserItemSale::GetRent(item.ItemId)) return true;
      return PrizeManager::CheckWeHaveThis(item.Type, item.ItemId);
    default: return PrizeManager::CheckWeHaveThis(item.Type, item.ItemId);
  }
}

// Rank -1 hides an item for good, and ranks 2 and 3 depend on a config switch each. The test is
// made while the grid is being filled, so a changed switch shows when a page is next opened.
bool ShopMenu::IsRankShown(const ShopItem& item) {
  switch (item.GameDataRank()) {
    case -1: return false;
    case 2: return PropManager::GetConfigBool("EnableHelloweenItems");
    case 3: return PropManager::GetConfigBool("EnableWinterItems");
    default: return true;
  }
}

void ShopMenu::Awake() {
  std::vector<platform::Ref<platform::GameObject>> hide;
  if (_slotsGrid) hide.push_back(_slotsGrid);
  SetHideList(std::move(hide));
  _currentState = ShopState::Pages;
  _ambientColor = platform::RenderSettings::ambientSkyColor;
  PanelUserCurrency::Add(GetTransform(), CurrencyBarDepth);
}

void ShopMenu::OnEnable() {
  // The scene's colour must be saved before white replaces it. In the other order OnDisable would
  // restore white and the scene would stay brightly lit.
  _ambientColor = platform::RenderSettings::ambientSkyColor;
  platform::RenderSettings::ambientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

void ShopMenu::OnDisable() { platform::RenderSettings::ambientSkyColor = _ambientColor; }

void ShopMenu::OnShow() {
  if (ModeController::IsInBattle) {
    platform::Log::Error("ShopContoller OnShow будет закрыт из за того что  ModeController.IsInBattle{0}",
                         ModeController::IsInBattle);
    // The base version is called on purpose: this class's own Close may just go back one step and
    // leave the panel open.
    MenuBase::Close();
    return;
  }
  std::string category = "Guns";
  std::string page;
  if (Params() && Params()->Parameters) {
    const std::vector<std::any>& parameters = *Params()->Parameters;
    if (!parameters.empty()) {
      // The first parameter may be the enum itself or something convertible to text. The pointer
      // form of any_cast returns null for another type instead of throwing, which leads to the
      // text branch. So {Category::Armor, "1"} opens page "1" of the armor.
      if (const auto* value = std::any_cast<Category>(&parameters[0])) category = std::string(EnumNames<Category>::Name(*value));
      else category = MenuParameter::Text(parameters[0]);
    }
    if (parameters.size() > 1) page = MenuParameter::Text(parameters[1]);
  }
  OpenShop(category, page);
}

// The category goes first, since OnCategoryChose ends in the page list. An empty page name leaves
// the shop there.
void ShopMenu::OpenShop(const std::string& category, const std::string& page) {
  OnCategoryChose(category);
  if (!page.empty()) OnPageChange(page);
  if (_category != Category::Guns) return;
  platform::Ref<ShopMenu> self(this);
  // The menu may be destroyed or closed during the 0.1 seconds, so both are tested before the
  // category is chosen again.
  Tools::Utils::DelayedCall(0.1f, [self, category] {
    if (self && self->IsOpened()) self->OnCategoryChose(category);
  });
}

void ShopMenu::OnCategoryChose(const std::string& category) {
  // In the Slots state Close goes one step back, which clears the slots and resets the shop
  // character. Called in the Pages state it could close the whole shop, hence the test.
  if (_currentState == ShopState::Slots) Close();
  // A name that is no category falls back to Guns.
  SetCategory(EnumNames<Category>::Parse(category, true).value_or(Category::Guns));
}

void ShopMenu::FillPageButtons(Category category) {
  platform::GameObject* grid = Child(_pagesScroll.Get(), std::string(EnumNames<Category>::Name(category)));
  // A grid is filled on the first visit to its category and kept afterwards, so later visits reuse
  // the buttons and do not add them twice.
  if (!grid || grid->GetTransform().ChildCount() > 0) return;
  platform::Ref<ShopMenu> self(this);
  for (const std::string& page : PagesOf(category)) {
    platform::UIButton* button = MenuPanelFactory::AddButton(grid, "Page" + page, page, [self, page] {
      if (self) self->OnPageChange(page);
    });
    platform::GameObject* badge = platform::GameObject::Create("Badge");
    badge->GetTransform().SetParent(&button->GetTransform(), false);
    auto* notification = badge->AddComponent<ShopNotification>();
    notification->Place = ShopNotification::Placement::Page;
    notification->CurCategory = {category};
    notification->Info = page;
  }
  if (category == Category::BattleRoyal) {
    MenuPanelFactory::AddButton(grid, "ButtonGunSets", "Gun sets", [self] {
      if (self) self->OnCategoryChose("GunSets");
    });
  }
}

// Also serves as the way back from GunSets to BattleRoyal. Slots of the previous category are
// destroyed first, so none of them survive into the new one.
void ShopMenu::SetCategory(Category category) {
  _category = category;
  if (_slotsGrid) PropManager::DestroyAllChildren(&_slotsGrid->GetTransform());
  ChangeState(ShopState::Pages);
  if (Details) Details->UpdateCategoryDescription(category);
  const std::string name(EnumNames<Category>::Name(category));
  bool found = false;
  if (_pagesScroll) {
    for (int i = 0; i < _pagesScroll->GetTransform().ChildCount(); ++i) {
      platform::GameObject& grid = _pagesScroll->GetTransform().GetChild(i)->GetGameObject();
      // Shows the grid of the new category and hides its siblings. If no name matches, all of them
      // end up hidden and a warning is logged.
      grid.SetActive(grid.Name() == name);
      found = found || grid.Name() == name;
    }
  }
  if (!found) platform::Log::Warning("Grid " + name + " not found");
  FillPageButtons(category);
  // Raised last, so that handlers find the category, the state and the page buttons already
  // updated.
  CategoryChanged.Invoke(category);
}

// SetSlotsGrid reads _pageName, so the name is stored first. Coming from the page list, the grid
// is filled while the slot scroll is still hidden.
void ShopMenu::OnPageChange(const std::string& page) {
  _pageName = page;
  SetSlotsGrid();
  ChangeState(ShopState::Slots);
}

void ShopMenu::ChangeState(ShopState state) {
  // A value below zero, as a step back from Pages would give, is held at Pages. The two scrolls
  // below are therefore never shown together.
  _currentState = static_cast<int>(state) < 0 ? ShopState::Pages : state;
  if (_pagesScroll) _pagesScroll->SetActive(_currentState == ShopState::Pages);
  if (_slotsScroll) _slotsScroll->SetActive(_currentState == ShopState::Slots);
}

void ShopMenu::SetSlotsGrid() {
  const std::string path = SlotTemplateFolder + SlotTemplateName(_category, _pageName);
  // The template is checked before anything is destroyed, so a failed load leaves the grid as it
  // was.
  if (!_slotsGrid || !platform::Resources::LoadTemplate(path)) return;
  PropManager::DestroyAllChildren(&_slotsGrid->GetTransform());
  std::vector<std::shared_ptr<ShopItem>> items;
  for (const auto& item : *ItemLoader::GetItemList(_category))
    if (item->ShopCategory == _pageName) items.push_back(item);
  std::vector<std::pair<bool, std::shared_ptr<ShopItem>>> ordered;
  // Ownership is looked up once per item here, so that the comparisons of the sort need not ask
  // PrizeManager again.
  for (const auto& item : items) ordered.emplace_back(IsUserHaveItem(*item), item);
  // This is the reverse of the order on screen. An owned item of level 1 and unowned ones of
  // levels 3 and 5 are sorted as 5, 3, 1 and named "00", "01", "02"; GridReposition sorts the
  // names descending, which shows 1, 3, 5.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return !a.first;  // not owned first
    return a.second->OpenLevel > b.second->OpenLevel;
  });
  int n = 0;
  for (const auto& [owned, item] : ordered) {
    (void)owned;
    if (!IsRankShown(*item)) continue;
    // The leading zero makes text order equal number order for up to 100 slots: "09" sorts before
    // "10". The name is also written to the loader's shared item. Hidden items use up no number.
    item->SlotSortingName = fmt::format("{:02}", n);
    platform::GameObject* slot = platform::Resources::Instantiate(path, &_slotsGrid->GetTransform());
    if (!slot) continue;
    slot->SetName(item->SlotSortingName);
    slot->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    slot->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* kind = slot->GetComponent<SlotReset>()) {
      kind->Details = Details;
      if (kind->_shopNotification) kind->_shopNotification->CurCategory = {_category};
      kind->SetItem(item);
    }
    // Done after SetItem, because the templates are built inactive and the slot wakes here.
    slot->SetActive(true);
    ++n;
  }
  GridReposition();
}

void ShopMenu::GridReposition() {
  // The details pane is switched on even for an empty page, where nothing will be selected.
  if (Details) Details->ActivateItemDetails(true);
  if (!_slotsGrid || _slotsGrid->GetTransform().ChildCount() == 0) return;
  // Descending names: the last numbered slot first, so owned items lead, lowest level first.
  std::vector<platform::Transform*> slots;
  // The children are copied to a list first, because SetSiblingIndex changes the indices that
  // GetChild uses.
  for (int i = 0; i < _slotsGrid->GetTransform().ChildCount(); ++i) slots.push_back(_slotsGrid->GetTransform().GetChild(i));
  std::stable_sort(slots.begin(), slots.end(),
                   [](platform::Transform* a, platform::Transform* b) { return a->GetGameObject().Name() > b->GetGameObject().Name(); });
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetSiblingIndex(static_cast<int>(i));
  StartTask(SelectFirstSlot());
}

// Prefers the first slot that is not a SlotUpgradable. If there is none, the first child just
// shows its details, without being selected.
platform::Task ShopMenu::SelectFirstSlot() {
  co_await platform::WaitForEndOfFrame();
  if (!_slotsGrid) co_return;
  if (_slotsGrid->GetTransform().ChildCount() == 0) co_await platform::WaitForEndOfFrame();
  // The grid may have been emptied or destroyed during a wait, so it is tested again.
  if (!_slotsGrid || _slotsGrid->GetTransform().ChildCount() == 0) co_return;
  for (int i = 0; i < _slotsGrid->GetTransform().ChildCount(); ++i) {
    auto* slot = _slotsGrid->GetTransform().GetChild(i)->GetGameObject().GetComponent<SlotReset>();
    if (!slot || dynamic_cast<SlotUpgradable*>(slot)) continue;
    // Slot kinds that get this far must also implement ISlot, since the result of the cast is used
    // directly.
    dynamic_cast<ISlot*>(slot)->SelectSlot();
    co_return;
  }
  auto* first = _slotsGrid->GetTransform().GetChild(0)->GetGameObject().GetComponent<SlotUpgradable>();
  if (first) first->SetShopDetails();
}

// One call is one step back. From a gun set page it takes four: to the gun set pages, to the
// BattleRoyal pages, and then, with the last, out of the shop.
void ShopMenu::Close() {
  if (_currentState == ShopState::Slots) {
    if (_slotsGrid) PropManager::DestroyAllChildren(&_slotsGrid->GetTransform());
    Events::OnResetShopCharacter();
    if (Details) {
      Details->UpdateCategoryDescription(_category);
      Details->ActivateItemDetails(false);
    }
    ShopNotification::UpdateNotifications();
    ChangeState(ShopState::Pages);
    return;
  }
  if (_category == Category::GunSets) {
    SetCategory(Category::BattleRoyal);
    return;
  }
  MenuBase::Close();
  Events::OnResetShopCharacter();
  // Both scrolls are hidden directly and the state stays Pages. The next opening passes through
  // SetCategory, whose ChangeState shows the page scroll again.
  if (_pagesScroll) _pagesScroll->SetActive(false);
  if (_slotsScroll) _slotsScroll->SetActive(false);
}

// The names must stay equal to what SlotTemplateName returns, as the grid loads by the same path.
void ShopMenu::RegisterSlotTemplates() {
  SlotReset::RegisterSaleBadge();
  platform::Resources::RegisterTemplate(std::string(SlotTemplateFolder) + "SlotGuns", &BuildSlot<SlotWeapon>);
  platform::Resources::RegisterTemplate(std::string(SlotTemplateFolder) + "SlotGrenade", &BuildSlot<SlotConsumeGrenade>);
  platform::Resources::RegisterTemplate(std::string(SlotTemplateFolder) + "SlotSkin", [](platform::GameObject& root) {
    BuildSlot<SlotSkin>(root);
    SlotSkin::BuildPreview(root);
  });
  platform::Resources::RegisterTemplate(std::string(SlotTemplateFolder) + "SlotEmotion", [](platform::GameObject& root) {
    BuildSlot<SlotEmotion>(root);
    SlotEmotion::BuildPreview(root);
  });
  platform::Resources::RegisterTemplate(std::string(SlotTemplateFolder) + "SlotMapBuilder", &BuildSlot<SlotMapBuilder>);
  platform::Resources::RegisterTemplate(std::string(SlotTemplateFolder) + "SlotUnavailable", &BuildSlot<SlotUnavailable>);
}

// The root must already carry the ShopMenu component, because its fields are filled in here
// without a null test.
void ShopMenu::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<ShopMenu>();
  platform::Ref<ShopMenu> self(panel);
  platform::GameObject* categories = platform::GameObject::Create("Categories");
  categories->GetTransform().SetParent(&root.GetTransform(), false);
  for (Category category : Tabs) {
    const std::string name(EnumNames<Category>::Name(category));
    platform::UIButton* tab = MenuPanelFactory::AddButton(categories, "Tab" + name, name, [self, name] {
      if (self) self->OnCategoryChose(name);
    });
    platform::GameObject* badge = platform::GameObject::Create("Badge");
    badge->GetTransform().SetParent(&tab->GetTransform(), false);
    auto* notification = badge->AddComponent<ShopNotification>();
    // A tab's badge is set up with a category alone, while the page badges in FillPageButtons also
    // carry the page name in Info.
    notification->Place = ShopNotification::Placement::Categoty;
    notification->CurCategory = {category};
  }
  platform::GameObject* pages = platform::GameObject::Create("Pages");
  pages->GetTransform().SetParent(&root.GetTransform(), false);
  // The grids start empty; FillPageButtons fills them on demand.
  for (Category category : AllCategories) {
    platform::GameObject* grid = platform::GameObject::Create(std::string(EnumNames<Category>::Name(category)));
    grid->GetTransform().SetParent(&pages->GetTransform(), false);
  }
  panel->_pagesScroll = platform::Ref<platform::GameObject>(pages);
  platform::GameObject* slots = platform::GameObject::Create("Slots");
  slots->GetTransform().SetParent(&root.GetTransform(), false);
  platform::GameObject* grid = platform::GameObject::Create("Grid");
  grid->GetTransform().SetParent(&slots->GetTransform(), false);
  panel->_slotsScroll = platform::Ref<platform::GameObject>(slots);
  panel->_slotsGrid = platform::Ref<platform::GameObject>(grid);
  // Matches the initial Pages state, in which the slots are hidden.
  slots->SetActive(false);
  panel->Details = platform::Ref<ShopDetails>(ShopDetails::Build(root));
  MenuPanelFactory::AddButton(&root, "ButtonBank", "Bank", [] { BankPanel::Open(BankPanel::Goods::Coins); });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->Close();
  });
}
