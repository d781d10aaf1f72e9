#include "ui/ShopMenu.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "core/EnumNames.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "rewards/CurrencyLogCategory.h"
#include "rewards/TestItemButton.h"
#include "rewards/TestItemsByCategory.h"
#include "rewards/UserItemSale.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/WeaponData.h"
#include "shop/ItemLoader.h"
#include "shop/BankPanel.h"
#include "shop/ShopPurchaseManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "shop/InfoParameterData.h"
#include "ui/InfoParameterSlot.h"
#include "ui/MenuPanelFactory.h"
#include "ui/SkinEditor.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/menu/MenuParameter.h"

namespace {

using Category = ShopController::Category;

const std::vector<std::string>& PagesOf(Category category) {
  static const std::vector<std::string> guns{"1", "2", "3", "4", "5"};
  static const std::vector<std::string> hero{"1", "2", "3", "4"};
  static const std::vector<std::string> one{""};
  switch (category) {
    case Category::Guns: return guns;
    case Category::Hero: return hero;
    default: return one;
  }
}

std::string PriceText(const Price& price) {
  if (price.Value <= 0) return "Free";
  return std::to_string(price.Value) + " " + std::string(EnumNames<CurrencyType>::Name(price.Type()));
}

}  // namespace

bool ShopMenu::IsOwned(const ShopItem& item) {
  if (item.Type == PrizeType::GUN) return UserWeapons::Instance().HaveItem(std::string_view(item.ItemId));
  return false;
}

bool ShopMenu::IsEquipped(const ShopItem& item) {
  if (item.Type != PrizeType::GUN) return false;
  const WeaponData::Slots& slots = WeaponData::Instance().userWeapons;
  return std::find(slots.begin(), slots.end(), item.ItemId) != slots.end();
}

void ShopMenu::OnShow() {
  Category category = Category::Guns;
  std::string page;
  if (Params() && Params()->Parameters) {
    const std::vector<std::any>& parameters = *Params()->Parameters;
    category = MenuParameter::Get<Category>(parameters, 0, Category::Guns);
    if (parameters.size() > 1) page = MenuParameter::Text(parameters[1]);
  }
  Events::onCurrencyChange.Add(Listener<const Price&>(this, &ShopMenu::OnCurrencyChange));
  ShowCategory(category, page);
}

void ShopMenu::OnHide() { Events::onCurrencyChange.Remove(ListenerKey::Of(this, &ShopMenu::OnCurrencyChange)); }

void ShopMenu::OnCurrencyChange(const Price&) { Refill(); }

void ShopMenu::ShowCategory(Category category, std::string page) {
  const std::vector<std::string>& pages = PagesOf(category);
  if (std::find(pages.begin(), pages.end(), page) == pages.end()) page = pages.front();
  _category = category;
  _page = std::move(page);
  Refill();
}

void ShopMenu::Refill() {
  if (!_slots) return;
  PropManager::DestroyAllChildren(&_slots->GetTransform());
  const std::string_view categoryName = EnumNames<Category>::Name(_category);
  if (_caption) _caption->SetText(std::string(categoryName) + (_page.empty() ? "" : " " + _page));
  std::vector<std::shared_ptr<ShopItem>> shown;
  for (const auto& item : *ItemLoader::GetItemList(_category)) {
    // A page lists the items of its page only: an item without one is never shown.
    if (!_page.empty() && item->ShopCategory != _page) continue;
    if (item->rank == -1) continue;
    shown.push_back(item);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->SlotSortingName < b->SlotSortingName; });
  platform::Ref<ShopMenu> self(this);
  for (const auto& item : shown) {
    platform::GameObject* slot = platform::GameObject::Create(item->ItemId);
    slot->GetTransform().SetParent(&_slots->GetTransform(), false);
    MenuPanelFactory::AddLabel(slot, "Price", PriceText(item->GetPrice()));
    const bool owned = IsOwned(*item);
    const bool equipped = IsEquipped(*item);
    const bool locked = item->OpenLevel > DataTransfer::UserData::Level;
    MenuPanelFactory::AddLabel(slot, "State", equipped ? "Equipped" : owned ? "Owned" : locked ? "Level " + std::to_string(item->OpenLevel) : "");
    if (item->Type == PrizeType::CUSTOM_SKIN) {
      const int16_t skin = item->id;
      MenuPanelFactory::AddButton(slot, "ButtonEdit", "Paint", [skin] {
        SkinEditorController::SkinId = skin;
        SkinEditorLoader::Open();
      });
    }
    if (item->Type != PrizeType::GUN) continue;
    const std::string id = item->ItemId;
    platform::GameObject* parameters = platform::GameObject::Create("Params");
    parameters->GetTransform().SetParent(&slot->GetTransform(), false);
    for (const InfoParameterData& data : InfoParameterData::GetUpgradeInfo(id, 1, PrizeType::GUN)) {
      if (!data.IsAvailableForShop()) continue;
      platform::GameObject* row = platform::GameObject::Create(data.LocalizationKey);
      row->GetTransform().SetParent(&parameters->GetTransform(), false);
      auto* parameter = row->AddComponent<InfoParameterSlot>();
      parameter->KeyLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(row, "Key", ""));
      parameter->ValueLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(row, "Value", ""));
      parameter->SetData(platform::Localization::Get(data.LocalizationKey), data.Value, "", data.SpecialSymbol);
    }
    if (!owned && !locked && item->GetPrice().Value > 0) {
      MenuPanelFactory::AddButton(slot, "ButtonBuy", "Buy", [self, id] {
        if (self) self->BuyItem(id);
      });
    }
    if (!owned && !locked) {
      // Try before buy: a watched ad rents the gun for a few minutes.
      platform::UIButton* tryButton = MenuPanelFactory::AddButton(slot, "ButtonTry", "", [self, id] {
        if (!TestItemsByCategory::IsGunTestAvailable() || UserItemSale::GetRent(id)) return;
        TestItemsByCategory::TestGun(id, [self] {
          if (self) self->Refill();
        });
      });
      auto* timer = tryButton->GetGameObject().AddComponent<TestItemButton>();
      timer->Type = PrizeType::GUN;
      timer->Slot = PropManager::GetItemInt(id, "Slot") - 1;
      if (platform::Transform* label = tryButton->GetTransform().Find("Label"))
        timer->_label = platform::Ref<platform::UILabel>(label->GetGameObject().GetComponent<platform::UILabel>());
    }
    if (owned && !equipped) {
      MenuPanelFactory::AddButton(slot, "ButtonEquip", "Equip", [self, id] {
        if (self) self->EquipItem(id);
      });
    }
    if (owned) {
      // The upgrade panel of an owned gun, unless it is open already.
      const ShopItem upgraded = *item;
      MenuPanelFactory::AddButton(slot, "ButtonUpgrade", "Upgrade", [upgraded] {
        if (platform::Ref<MenuController> menu = MenuController::Instance())
          for (MenuBase* open : menu->GetOpenedMenus())
            if (open->Type() == MenuType::Modification) return;
        MenuEvents::OpenMenuEvent(MenuType::Modification, std::make_shared<MenuParams>(std::vector<std::any>{upgraded}));
      });
    }
  }
}

void ShopMenu::BuyItem(const std::string& itemId) {
  const auto list = ItemLoader::GetItemList(_category);
  const auto found = std::find_if(list->begin(), list->end(), [&](const auto& item) { return item->ItemId == itemId; });
  if (found == list->end() || (*found)->Type != PrizeType::GUN || IsOwned(**found)) return;
  if (!ShopPurchaseManager::Buy((*found)->GetPrice(), CurrencyLogCategory::BUY_GOODS, itemId)) return;
  WeaponData::Buy(itemId);
  platform::Log::Info("ShopMenu: bought {}", itemId);
  Refill();
}

void ShopMenu::EquipItem(const std::string& itemId) {
  if (!UserWeapons::Instance().HaveItem(std::string_view(itemId))) return;
  WeaponData::Equip(itemId, true);
  platform::Log::Info("ShopMenu: equipped {}", itemId);
  Refill();
}

void ShopMenu::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<ShopMenu>();
  panel->_caption = MenuPanelFactory::AddLabel(&root, "Title", "");
  platform::Ref<ShopMenu> self(panel);
  platform::GameObject* categories = platform::GameObject::Create("Categories");
  categories->GetTransform().SetParent(&root.GetTransform(), false);
  for (Category category : {Category::Guns, Category::Armor, Category::Hero, Category::Consumable}) {
    const std::string name(EnumNames<Category>::Name(category));
    MenuPanelFactory::AddButton(categories, "Tab" + name, name, [self, category] {
      if (self) self->ShowCategory(category, "");
    });
  }
  platform::GameObject* pages = platform::GameObject::Create("Pages");
  pages->GetTransform().SetParent(&root.GetTransform(), false);
  for (int page = 1; page <= 5; ++page) {
    MenuPanelFactory::AddButton(pages, "Page" + std::to_string(page), std::to_string(page), [self, page] {
      if (self) self->ShowCategory(self->CurrentCategory(), std::to_string(page));
    });
  }
  platform::GameObject* slots = platform::GameObject::Create("Slots");
  slots->GetTransform().SetParent(&root.GetTransform(), false);
  panel->_slots = platform::Ref<platform::GameObject>(slots);
  MenuPanelFactory::AddButton(&root, "ButtonBank", "Bank", [] { BankPanel::Open(BankPanel::Goods::Coins); });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->Close();
  });
}
