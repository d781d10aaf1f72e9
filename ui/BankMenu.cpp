/*
 * Builds the bank from templates, keeps its tabs and the scrolled goods in step, and handles
 * buying. RegisterBlocks supplies the templates that the first OnShow turns into blocks and tabs.
 * SelectTab scrolls to a tab that was asked for, while Update follows scrolling by hand; both
 * write _selectedTab, and _selectingInProgress keeps Update out while a selection settles. A
 * BankItem passes its purchase on to PurchaseController. On the portal there are no tabs, and a
 * BankItemPoki grants its good after enough watched ads.
 */
#include "ui/BankMenu.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "ads/AdvertisingViewer.h"
#include "core/Defines.h"
#include "server/userdata/AddToPlayer.h"
#include "core/EnumNames.h"
#include "core/Events.h"
#include "core/DateManager.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UILayoutPass.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITable.h"
#include "shop/PanelUserCurrency.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseController.h"
#include "ui/InterfaceWidgets.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuPanelFactory.h"
#include "ui/menu/MenuParameter.h"

namespace {

using Goods = BankPanel::Goods;

// The panel's own layout: the goods view and the tab row share one width; a goods block is
// as wide as its goods side by side and at least as wide as the view, so that one block at a
// time stands in the middle of the screen.
constexpr int ViewWidth = 1000;
constexpr int ViewHeight = 420;
constexpr int TabHeight = 44;
constexpr int GoodWidth = 220;

// Gives an object a size through a sprite. ScrollTo and Update find the blocks by this widget and
// pass over a block that has none.
platform::UISprite* AddFrame(platform::GameObject& object, int width, int height) {
  auto* frame = object.AddComponent<platform::UISprite>();
  frame->SetSize(width, height);
  return frame;
}

std::string GoodName(Goods good) { return std::string(EnumNames<Goods>::Name(good)); }

// Takes two extra names besides those of the enum. Callers also hand numbers over as text, so a
// parsed value may match no member; IsDefined turns such values away.
std::optional<Goods> ParseGood(std::string text) {
  if (text == "CoinsShop") return Goods::Coins;
  if (text == "EnergyShop") return Goods::Gems;
  const std::optional<Goods> good = EnumNames<Goods>::Parse(text, false);
  if (good && EnumNames<Goods>::IsDefined(*good)) return good;
  return std::nullopt;
}

// The reward kind a tab's goods block lists.
std::optional<PrizeType> RewardOf(Goods good) {
  switch (good) {
    case Goods::Coins: return PrizeType::GOLD;
    case Goods::Gems: return PrizeType::GEM;
    case Goods::Keys: return PrizeType::KEY;
    case Goods::UpgradePoints: return PrizeType::UPGRADE_POINTS;
    case Goods::BuildModules: return PrizeType::BUILD_MODULE;
    case Goods::RoyaleTags: return PrizeType::ROYALE_TAG;
    // Goods without a reward kind, such as ArmorPacks, get a block that lists no items.
    default: return std::nullopt;
  }
}

// One good's widgets under its block: the reward, its parts, and one buy button per kind of
// price (only the one of its price shows).
void BuildGood(platform::GameObject& block, const IAP_ItemData& data) {
  platform::GameObject* object = platform::GameObject::Create(data.itemId);
  object->GetTransform().SetParent(&block.GetTransform(), false);
  auto* item = object->AddComponent<BankItem>();
  // BankItem::Start looks up its data by this id, so it has to be set before the item starts.
  item->itemId = data.itemId;
  item->rewardLabel = MenuPanelFactory::AddLabel(object, "Reward", "");
  item->rewardRawLabel = MenuPanelFactory::AddLabel(object, "RewardRaw", "");
  item->rewardFreeLabel = MenuPanelFactory::AddLabel(object, "RewardFree", "");
  platform::Ref<BankItem> self(item);
  // Both buy buttons share this handler. The Ref keeps a late click from reaching an item that is
  // already destroyed.
  const auto buy = [self] {
    if (self) self->OnBuyClick();
  };
  item->btnBuy = MenuPanelFactory::AddButton(object, "ButtonBuy", "", buy);
  item->btnBuyLabel = item->btnBuy->GetComponentInChildren<platform::UILabel>(true);
  item->btnBuyForEnergy = MenuPanelFactory::AddButton(object, "ButtonBuyForEnergy", "", buy);
  item->btnBuyForEnergyLabel = item->btnBuyForEnergy->GetComponentInChildren<platform::UILabel>(true);
  item->adLabel = platform::Ref<platform::GameObject>(&MenuPanelFactory::AddLabel(object, "NoAds", "No ads")->GetGameObject());
}

}  // namespace

// Reads which tabs to show and in what order. A list that cannot be used, or that leaves nothing
// after filtering, falls back to a fixed set, so the result is not empty.
std::vector<Goods> BankMenu::ReadGoods() {
  std::vector<Goods> goods;
  // With exceptions off, malformed text yields a discarded value; that is not an array, so it ends
  // in the fallback below.
  const nlohmann::json list = nlohmann::json::parse(PropManager::GetConfigurationString(GoodsKey), nullptr, false);
  if (list.is_array()) {
    for (const nlohmann::json& entry : list) {
      std::optional<Goods> good;
      // An entry may be a name or a whole number. Any other kind leaves `good` empty and is
      // skipped.
      if (entry.is_string()) good = ParseGood(entry.get<std::string>());
      if (entry.is_number_integer()) good = ParseGood(std::to_string(entry.get<int64_t>()));
      if (!good || *good == Goods::Blueprints || *good == Goods::None) continue;
      // A repeated good keeps its first place, so no good gets two tabs.
      if (std::find(goods.begin(), goods.end(), *good) == goods.end()) goods.push_back(*good);
    }
  }
  if (goods.empty()) {
    // Without a list the bank still sells: every good that has a tab.
    platform::Log::Warning("BankMenu: no \"{}\" list; every tab is shown", GoodsKey);
    for (Goods good : {Goods::Coins, Goods::Gems, Goods::UpgradePoints, Goods::ArmorPacks, Goods::BuildModules,
                       Goods::RoyaleTags, Goods::Keys}) {
      goods.push_back(good);
    }
  }
  return goods;
}

// The first parameter may be the enum value, an int or something MenuParameter can turn into text.
// Whatever is missing or not understood becomes Coins. A Goods value is passed through unchecked,
// so None can come out, and OnShow answers it by closing.
Goods BankMenu::RequestedTab(const std::shared_ptr<MenuParams>& params) {
  if (!params || !params->Parameters || params->Parameters->empty()) return Goods::Coins;
  const std::any& first = params->Parameters->front();
  if (const auto* good = std::any_cast<Goods>(&first)) return *good;
  if (const auto* number = std::any_cast<int>(&first)) return ParseGood(std::to_string(*number)).value_or(Goods::Coins);
  return ParseGood(MenuParameter::Text(first)).value_or(Goods::Coins);
}

void BankMenu::Start() {
  // The balances over the bank, above its own widgets.
  PanelUserCurrency::Add(GetTransform(), BaseLayer() + 10);
}

void BankMenu::OnShow() {
  const Goods requested = RequestedTab(Params());
  // Returns before the listeners are added and before anything is built.
  if (requested == Goods::None) {
    Close();
    return;
  }
  // Added on each show and taken off again in OnHide, so showing the bank repeatedly does not pile
  // up listeners.
  Events::onPurchaseStart.Add(Listener<const std::string&>(this, &BankMenu::OnPurchaseStart));
  Events::onPurchaseEnd.Add(Listener<const std::string&>(this, &BankMenu::OnPurchaseEnd));
  // Goods paid for while the game server could not take them are granted now if it can.
  PurchaseController::GrantPending();
  if (Defines::Poki()) {
    // The portal's bank: every good's block of ad goods, side by side, no tabs.
    if (_tableGoods && _tableGoods->GetTransform().ChildCount() == 0) {
      // The portal's blocks are made once, while the table has no children. The range 0 to 8 is
      // the one RegisterBlocks walks; a good added beyond it needs all of these loops extended.
      for (int32_t value = 0; value <= 8; ++value) {
        const auto good = static_cast<Goods>(value);
        if (good == Goods::None) continue;
        if (auto* block = platform::Resources::Instantiate(PortalBlocksPath + GoodName(good), &_tableGoods->GetTransform())) {
          block->SetName(GoodName(good));
        }
      }
    }
    return;
  }
  // The tabs are built on the first show and reused later, so a changed goods list does not alter
  // a bank that already has them.
  if (_blockPairs.empty()) BuildTabs();
  SelectTab(requested);
}

void BankMenu::OnHide() {
  // The key is made of the object and the method, so it must name the same pair that OnShow added.
  Events::onPurchaseStart.Remove(ListenerKey::Of(this, &BankMenu::OnPurchaseStart));
  Events::onPurchaseEnd.Remove(ListenerKey::Of(this, &BankMenu::OnPurchaseEnd));
}

// The loading panel goes up when a purchase starts and comes down only with the end event.
void BankMenu::OnPurchaseStart(const std::string&) { LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent); }
void BankMenu::OnPurchaseEnd(const std::string&) { LoadingPanel::Hide(); }

// Makes one block and one tab button for each good and links them in a SwitchableTab. The order of
// _blockPairs is that of the list from ReadGoods.
void BankMenu::BuildTabs() {
  if (!_tableGoods || !_tableTabs) return;
  for (Goods good : ReadGoods()) {
    platform::GameObject* block = platform::Resources::Instantiate(GoodsPath + GoodName(good), &_tableGoods->GetTransform());
    // A good without a template gets neither block nor tab; the rest are still built.
    if (block == nullptr) continue;
    block->SetName(GoodName(good));
    platform::Ref<BankMenu> self(this);
    // The good is captured by value because the loop variable is gone by the time the button is
    // pressed.
    platform::UIButton* button = MenuPanelFactory::AddButton(_tableTabs.Get(), "Tab" + GoodName(good), GoodName(good), [self, good] {
      if (self) self->SelectTab(good);
    });
    AddFrame(button->GetGameObject(), GoodWidth, TabHeight);
    auto* tab = button->GetGameObject().AddComponent<SwitchableTab>();
    platform::GameObject* icon = platform::GameObject::Create("Icon");
    icon->GetTransform().SetParent(&button->GetTransform(), false);
    tab->_icon = platform::Ref<platform::UISprite>(icon->AddComponent<platform::UISprite>());
    // RegisterBlocks puts this icon into the block as a pattern. Without one the tab's sprite
    // stays as it was created, since SetIcon ignores null.
    const platform::Transform* iconTemplate = block->GetTransform().Find(TabIcon);
    tab->SetIcon(iconTemplate ? iconTemplate->GetGameObject().GetComponent<platform::UISprite>() : nullptr, TabIconHeight);
    tab->button = platform::Ref<platform::UIButton>(button);
    tab->associatedGO = platform::Ref<platform::GameObject>(block);
    platform::GameObject* shade = &MenuPanelFactory::AddLabel(&button->GetGameObject(), "Shade", "")->GetGameObject();
    tab->_shade = platform::Ref<platform::GameObject>(shade);
    _blockPairs.emplace_back(good, platform::Ref<SwitchableTab>(tab));
  }
  // Created after all the blocks, so it is the last child of the goods table.
  _blockDummy = platform::Ref<platform::GameObject>(platform::Resources::Instantiate(EmptyDummy, &_tableGoods->GetTransform()));
}

// Switches one tab on and the others off, then brings its block into view. It does nothing until
// there are tabs.
void BankMenu::SelectTab(Goods tab) {
  if (_blockPairs.empty()) return;
  // Scrolling moves blocks past the middle of the screen. Without this flag Update could take one
  // of them for the player's choice and switch the tabs away from the one asked for.
  _selectingInProgress = true;
  const platform::GameObject* selected = nullptr;
  for (auto& [good, pair] : _blockPairs) {
    if (!pair) continue;
    pair->Switch(good == tab);
    if (good == tab) selected = pair->associatedGO.Get();
  }
  // Every block stays in the row; the view scrolls to the chosen one.
  LayOutTables();
  // Scrolling comes after the layout because ScrollTo measures where the block stands.
  if (selected) ScrollTo(*selected);
  _selectedTab = tab;
  // The timer may run out after the menu is gone, so it holds a Ref and checks it.
  platform::Ref<BankMenu> self(this);
  const auto settled = [self] {
    if (self) self->_selectingInProgress = false;
  };
  if (platform::Ref<DateManager> dates = DateManager::Instance()) {
    dates->SetTimeCounter(SelectingSeconds, settled, false);
  } else {
    // Without a DateManager there is nothing to wait on; the flag is cleared at once, as otherwise
    // Update would stay blocked.
    settled();
  }
}

void BankMenu::LayOutTables() {
  if (auto* goods = _tableGoods ? _tableGoods->GetComponent<platform::UITable>() : nullptr) goods->Reposition();
  if (auto* tabs = _tableTabs ? _tableTabs->GetComponent<platform::UITable>() : nullptr) tabs->Reposition();
}

void BankMenu::ScrollTo(const platform::GameObject& block) {
  if (!_scrollView) return;
  const auto* frame = block.GetComponent<platform::UIWidget>();
  if (!frame) return;
  // Where the block stands in the view's space with the view at its start.
  _scrollView->ResetPosition();
  const platform::Transform& view = _scrollView->GetTransform();
  // Takes the block's left edge from its own space through world space into the view's. This is
  // valid only just after ResetPosition, since an earlier scroll would be counted in.
  const glm::vec3 left = view.InverseTransformPoint(block.GetTransform().TransformPoint({frame->LocalRect().x, 0.0f, 0.0f}));
  const float viewWidth = _container ? static_cast<float>(_container->width) : static_cast<float>(ViewWidth);
  // Where the left edge should go, measured from the view's middle. A block narrower than
  // MinBlockSize is centred, so a width of 220 starts at -110; a wider one starts at the view's
  // left edge, -500 for a view of 1000.
  const float target = frame->width < MinBlockSize ? -frame->width * 0.5f : -viewWidth * 0.5f;
  // The shift is the goal minus the present place: a left edge at 1500 that belongs at -500 moves
  // by -2000.
  _scrollView->MoveRelative({target - left.x, 0.0f});
}

// Follows scrolling by hand: the tab whose block comes near the middle of the screen is lit. Only
// the tabs are switched and the view is not scrolled, so this does not work against the player's
// drag.
void BankMenu::Update() {
  if (!IsOpened() || _selectingInProgress || _blockPairs.empty()) return;
  const platform::UIRoot* root = platform::UILayoutPass::RootOf(GetTransform());
  if (!root) return;
  const int screenWidth = static_cast<int>(root->WindowSize().x);
  bool moved = false;
  for (const auto& [good, pair] : _blockPairs) {
    const auto* frame = pair && pair->associatedGO ? pair->associatedGO->GetComponent<platform::UIWidget>() : nullptr;
    if (!frame) continue;
    // The block's position on the screen, scroll included; root space has its origin mid-screen.
    const float x = platform::UILayoutPass::RectInRoot(*frame).Centre().x + screenWidth * 0.5f;
    // A block counts as chosen when its centre is less than a quarter of the screen from the
    // middle. On a screen 1200 wide that means a centre between 300 and 900.
    if (static_cast<int>(std::fabs(x - static_cast<float>(screenWidth / 2))) < screenWidth / 4 && good != _selectedTab) {
      _selectedTab = good;
      moved = true;
    }
  }
  // Most frames change nothing, and the tabs are then left alone.
  if (!moved) return;
  for (auto& [good, pair] : _blockPairs)
    if (pair) pair->Switch(good == _selectedTab);
}

// Copies the pattern's sprite and scales it to the tab's height with its proportions kept: an icon
// of 80 by 40 at height 30 becomes 60 by 30. A pattern without height gives a square, which avoids
// dividing by zero.
void SwitchableTab::SetIcon(const platform::UISprite* iconTemplate, int tabHeight) {
  if (!iconTemplate || !_icon) return;
  _icon->spriteName = iconTemplate->spriteName;
  const int width = iconTemplate->height > 0 ? static_cast<int>(static_cast<float>(tabHeight) * static_cast<float>(iconTemplate->width) /
                                                                static_cast<float>(iconTemplate->height))
                                             : tabHeight;
  _icon->SetSize(width, tabHeight);
}

void BankMenu::Close() {
  // Gone from the screen at once; one close request (a second would hide it twice).
  MenuBase::Close();
  GetGameObject().SetActive(false);
}

void BankMenu::BuildResource(platform::GameObject& root) {
  // The root must already carry a BankMenu, because the result is used without a check.
  auto* panel = root.GetComponent<BankMenu>();
  MenuPanelFactory::AddLabel(&root, "Title", "Bank");
  platform::GameObject* tabs = platform::GameObject::Create("Tabs");
  tabs->GetTransform().SetParent(&root.GetTransform(), false);
  // The origin is the panel's middle, so the row starts at x = -500, level with the view's left
  // edge, and at y = 210 + 44 = 254, one tab height above the view's top.
  tabs->GetTransform().SetLocalPosition({-ViewWidth * 0.5f, ViewHeight * 0.5f + TabHeight, 0.0f});
  AddFrame(*tabs, ViewWidth, TabHeight);
  tabs->AddComponent<UITableFitter>();
  // The goods blocks in one row inside a horizontal view that starts at its left edge.
  platform::GameObject* view = platform::GameObject::Create("ScrollView");
  view->GetTransform().SetParent(&root.GetTransform(), false);
  panel->_container = platform::Ref<platform::UIWidget>(AddFrame(*view, ViewWidth, ViewHeight));
  auto* scroll = view->AddComponent<platform::UIScrollView>();
  scroll->movement = platform::UIScrollView::Movement::Horizontal;
  panel->_scrollView = platform::Ref<platform::UIScrollView>(scroll);
  platform::GameObject* goods = platform::GameObject::Create("Goods");
  goods->GetTransform().SetParent(&view->GetTransform(), false);
  // The table starts in the view's top left corner, the same left edge that ScrollTo aims wide
  // blocks at.
  goods->GetTransform().SetLocalPosition({-ViewWidth * 0.5f, ViewHeight * 0.5f, 0.0f});
  goods->AddComponent<platform::UITable>();
  panel->_tableTabs = platform::Ref<platform::GameObject>(tabs);
  panel->_tableGoods = platform::Ref<platform::GameObject>(goods);
  platform::Ref<BankMenu> self(panel);
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->Close();
  });
}

// Registers a template for every block and item that is not already available. A path that can be
// loaded is left as it is, so an existing layout wins over the one built here and a second call
// adds nothing.
void BankMenu::RegisterBlocks() {
  for (int32_t value = 0; value <= 8; ++value) {
    const auto good = static_cast<Goods>(value);
    const std::optional<PrizeType> reward = RewardOf(good);
    const std::string path = GoodsPath + GoodName(good);
    if (platform::Resources::LoadTemplate(path)) continue;
    // The builder is handed over with copies of the good and its reward kind, as both are local to
    // one turn of the loop.
    platform::Resources::RegisterTemplate(path, [good, reward](platform::GameObject& block) {
      // The tab's icon: the sprite of the block's currency, as the balance bar draws it.
      for (const auto& [currency, icon] : UserCurrencyFrame::SpriteSettings()) {
        if (BankPanel::GetBankElement(currency) != good) continue;
        platform::GameObject* tabIcon = platform::GameObject::Create(TabIcon);
        tabIcon->GetTransform().SetParent(&block.GetTransform(), false);
        AddFrame(*tabIcon, static_cast<int>(icon.size.x), static_cast<int>(icon.size.y))->spriteName = icon.name;
        // Hidden because it serves only as the pattern for the tab's icon, not as part of the
        // block.
        tabIcon->SetActive(false);
      }
      int count = 0;
      for (const auto& [id, data] : PurchaseCatalog::Items) {
        // A catalog entry is listed only if it pays out this block's reward kind and also has
        // removeAdOnBuy set.
        if (!reward || data.reward_type != *reward || !data.removeAdOnBuy) continue;
        BuildGood(block, data);
        ++count;
      }
      // Three goods need 660 and are widened to the view's 1000; five need 1100 and make the block
      // wider than the view.
      AddFrame(block, std::max(count * GoodWidth, ViewWidth), ViewHeight);
    });
  }
  if (!platform::Resources::LoadTemplate(EmptyDummy)) {
    platform::Resources::RegisterTemplate(EmptyDummy, [](platform::GameObject& dummy) { AddFrame(dummy, GoodWidth, ViewHeight); });
  }
  // The portal's blocks: one ad good per portal catalog entry of the block's currency.
  for (int32_t value = 0; value <= 8; ++value) {
    const auto good = static_cast<Goods>(value);
    const std::string path = PortalBlocksPath + GoodName(good);
    if (platform::Resources::LoadTemplate(path)) continue;
    platform::Resources::RegisterTemplate(path, [good](platform::GameObject& block) {
      for (const IAP_ItemData_Poki& item : PurchaseCatalogPoki::Items) {
        if (BankPanel::GetBankElement(item.currencyType) != good) continue;
        platform::GameObject* object = platform::GameObject::Create(item.itemId);
        object->GetTransform().SetParent(&block.GetTransform(), false);
        platform::UILabel* count = MenuPanelFactory::AddLabel(object, "Reward", "");
        platform::GameObject* ad = platform::Resources::Instantiate(BankItemPoki::Resource, &object->GetTransform());
        // The count label sits beside the ad widget and not inside it, so it is handed over here.
        if (auto* poki = ad ? ad->GetComponent<BankItemPoki>() : nullptr) poki->Setup(item.itemId, count);
      }
    });
  }
  if (!platform::Resources::LoadTemplate(BankItemPoki::Resource)) {
    platform::Resources::RegisterTemplate(BankItemPoki::Resource, [](platform::GameObject& root) {
      auto* poki = root.AddComponent<BankItemPoki>();
      poki->_labelAdsCounter = MenuPanelFactory::AddLabel(&root, "AdsCounter", "");
      platform::Ref<BankItemPoki> self(poki);
      MenuPanelFactory::AddButton(&root, "ButtonWatch", "Watch", [self] {
        if (self) self->OnClick();
      });
    });
  }
}

// Ties the widget to its catalog entry and starts a full countdown of ads. The ad button works
// only after this, as the id set here is what a finished ad looks up.
void BankItemPoki::Setup(const std::string& purchaseId, platform::UILabel* labelItemCount) {
  const IAP_ItemData_Poki& item = PurchaseCatalogPoki::Get(purchaseId);
  _itemId = purchaseId;
  _viewsRemains = item.defaultViews;
  _labelItemCount = platform::Ref<platform::UILabel>(labelItemCount);
  if (_labelItemCount) _labelItemCount->SetText(std::to_string(item.rewardCount));
  if (_labelAdsCounter) _labelAdsCounter->SetText(std::to_string(_viewsRemains));
}

void BankItemPoki::OnClick() {
  platform::Ref<BankItemPoki> self(this);
  // The ad may outlast this widget, so the callback checks its Ref before it counts the view.
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::FreeCurrency, [self] {
    if (self) self->OnAdWatched();
  });
}

// Counts one ad and grants the reward when the countdown reaches zero. With defaultViews of 3 the
// label goes 3, 2, 1; the third ad pays out and sets it back to 3.
void BankItemPoki::OnAdWatched() {
  const IAP_ItemData_Poki& item = PurchaseCatalogPoki::Get(_itemId);
  if (--_viewsRemains <= 0) {
    // Set together with the grant in each case; a currency without a case leaves it empty, and no
    // prize window is opened.
    std::optional<PrizeType> prize;
    switch (item.currencyType) {
      case CurrencyType::COINS: AddToPlayer::AddCoins(item.rewardCount, true), prize = PrizeType::GOLD; break;
      case CurrencyType::ENERGY: AddToPlayer::AddEnergy(item.rewardCount, true), prize = PrizeType::GEM; break;
      case CurrencyType::KEY: AddToPlayer::AddKeys(item.rewardCount), prize = PrizeType::KEY; break;
      case CurrencyType::BUILD_MODULES: AddToPlayer::AddBuildModules(item.rewardCount), prize = PrizeType::BUILD_MODULE; break;
      case CurrencyType::ROYALE_TAGS: AddToPlayer::AddRoyaleTags(item.rewardCount), prize = PrizeType::ROYALE_TAG; break;
      case CurrencyType::UPGRADE_POINTS:
        AddToPlayer::AddUpgradePoints(item.rewardCount), prize = PrizeType::UPGRADE_POINTS;
        break;
      default: break;
    }
    // ShowPrizes is a replaceable hook and may be unset; the reward has already been granted by
    // then.
    if (prize && PurchaseController::ShowPrizes) PurchaseController::ShowPrizes({Prize{*prize, "", "", item.rewardCount}});
    _viewsRemains = item.defaultViews;
  }
  if (_labelAdsCounter) _labelAdsCounter->SetText(std::to_string(_viewsRemains));
}

// Chooses the price text for a real-money button. "Error" and "0" from the store count as no
// price, so the configured "<id>Price" is tried: "4.99" there becomes "4.99 $". If that is missing
// too, the store's text is returned as it is. An empty store text gives no value, and Start then
// leaves the button's label alone.
std::optional<std::string> BankItem::RealPriceText(const std::string& itemId) {
  const std::string text = PurchaseController::GetPriceLocalized(itemId);
  if (text == "Error" || text == "0") {
    const std::string configured = PropManager::GetConfigurationString(itemId + "Price");
    if (!configured.empty()) return configured + " $";
    return text;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

void BankItem::Start() {
  const IAP_ItemData& data = PurchaseCatalog::Get(itemId);
  // With a bonus the reward is shown in parts: 100 plus 20 free reads "100" and "+20". Without one
  // the raw part is hidden, so the total does not appear twice.
  if (data.reward_free > 0) {
    if (rewardRawLabel) rewardRawLabel->SetText(std::to_string(data.reward_raw));
    if (rewardFreeLabel) rewardFreeLabel->SetText("+" + std::to_string(data.reward_free));
  } else if (rewardRawLabel) {
    rewardRawLabel->GetGameObject().SetActive(false);
  }
  // On the portal both buy buttons and the ad note are switched off, and the return skips the
  // price and total labels.
  if (Defines::Poki()) {
    if (btnBuy) btnBuy->GetGameObject().SetActive(false);
    if (btnBuyForEnergy) btnBuyForEnergy->GetGameObject().SetActive(false);
    if (adLabel) adLabel->SetActive(false);
    return;
  }
  if (adLabel) adLabel->SetActive(data.removeAdOnBuy);
  const CurrencyType currency = data.price.Type();
  // The two lines switch the buttons by the same currency, so at most one shows; a price in any
  // other currency shows neither.
  if (btnBuy) btnBuy->GetGameObject().SetActive(currency == CurrencyType::REAL);
  if (btnBuyForEnergy) btnBuyForEnergy->GetGameObject().SetActive(currency == CurrencyType::ENERGY);
  if (currency == CurrencyType::ENERGY && btnBuyForEnergyLabel) {
    btnBuyForEnergyLabel->SetText(std::to_string(data.price.Value));
  }
  if (currency == CurrencyType::REAL && btnBuyLabel) {
    if (std::optional<std::string> text = RealPriceText(itemId)) btnBuyLabel->SetText(*text);
  }
  if (rewardLabel) rewardLabel->SetText(std::to_string(data.reward_count));
}

// Both buttons end here. Only the id is passed on, so the kind of price is not decided by which
// button was pressed.
void BankItem::OnBuyClick() { PurchaseController::Purchase(itemId); }
