#pragma once
// The bank: packs of currency for real money (the platform's store), for energy, and on the
// web portal for watched ads. Its goods are grouped in tabs, one goods block per tab, in the
// order of the configuration's "BankGoods"; it opens on the tab of its first parameter (a
// `BankPanel::Goods` value or its name; the old names "CoinsShop" and "EnergyShop" are coins
// and gems) and closes at once for `None`. While a purchase runs the loading overlay covers it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "shop/BankPanel.h"
#include "ui/menu/MenuBase.h"

// A tab button of the bank, shown selected (shade hidden) or not.
class SwitchableTab : public platform::Component {
 public:
  platform::Ref<platform::GameObject> _shade;
  platform::Ref<platform::UIButton> button;
  platform::Ref<platform::GameObject> associatedGO;  // the goods block of the tab
  platform::Ref<platform::UISprite> _icon;

  void Switch(bool selected) {
    if (_shade) _shade->SetActive(!selected);
  }
  // The icon takes the template's sprite at `tabHeight` high, keeping the template's aspect.
  void SetIcon(const platform::UISprite* iconTemplate, int tabHeight);
  bool Selected() const { return _shade && !_shade->ActiveSelf(); }
};

// One good of a goods block: its reward, and the buy button of its price (store money or
// energy).
class BankItem : public platform::Component {
 public:
  std::string itemId;
  platform::Ref<platform::UILabel> rewardLabel, rewardRawLabel, rewardFreeLabel, btnBuyLabel, btnBuyForEnergyLabel;
  platform::Ref<platform::UIButton> btnBuy, btnBuyForEnergy;
  platform::Ref<platform::GameObject> adLabel;

  void Start() override;
  void OnBuyClick();
  // The real-money price text: the store's, or the configured fallback + " $" when the store
  // has "Error" or "0"; nothing when the store has no text.
  static std::optional<std::string> RealPriceText(const std::string& itemId);
};

// A web-portal good paid by watching rewarded ads: every `defaultViews` watched ads grant its
// reward once (0 or 1: every ad), and the count starts again.
class BankItemPoki : public platform::Component {
 public:
  static constexpr const char* Resource = "UI/BankItemPoki";

  platform::Ref<platform::UILabel> _labelAdsCounter, _labelItemCount;

  void Setup(const std::string& purchaseId, platform::UILabel* labelItemCount);
  void OnClick();
  void OnAdWatched();
  int32_t ViewsRemains() const { return _viewsRemains; }

 private:
  std::string _itemId;
  int32_t _viewsRemains = 0;
};

class BankMenu : public MenuBase {
 public:
  static constexpr const char* GoodsPath = "UI/Menu/Elements_Bank/";
  static constexpr const char* EmptyDummy = "UI/Menu/Elements_Bank/EmptyDummy";
  static constexpr const char* GoodsKey = "BankGoods";
  static constexpr const char* PortalBlocksPath = "UI/Menu/Elements_Bank/Blocks_Bank/";
  static constexpr const char* TabIcon = "TabIcon";  // the child of a goods block its tab shows
  static constexpr int TabIconHeight = 22;
  // A goods block narrower than this is scrolled to the middle of the view, a wider one to
  // its left edge.
  static constexpr int MinBlockSize = 500;
  // After a tab is chosen the scroll position does not move the highlight for this long.
  static constexpr float SelectingSeconds = 0.3f;

  MenuType Type() const override { return MenuType::Bank; }
  void Start() override;

  platform::Ref<platform::GameObject> _tableGoods;
  platform::Ref<platform::GameObject> _tableTabs;
  platform::Ref<platform::UIScrollView> _scrollView;  // over the goods blocks, side by side
  platform::Ref<platform::UIWidget> _container;       // frames the goods

  // The tabs, in display order, from "BankGoods": names or numbers; `Blueprints` and `None`
  // never get a tab, and a missing, empty or unreadable list gives every other good.
  static std::vector<BankPanel::Goods> ReadGoods();
  // The requested tab of the opening's parameters; coins when there is none.
  static BankPanel::Goods RequestedTab(const std::shared_ptr<MenuParams>& params);

  void SelectTab(BankPanel::Goods tab);
  BankPanel::Goods SelectedTab() const { return _selectedTab; }
  bool SelectingInProgress() const { return _selectingInProgress; }
  void Close() override;

  // The panel resource and the goods blocks built from the bank catalog.
  static void BuildResource(platform::GameObject& root);
  static void RegisterBlocks();

 protected:
  void OnShow() override;
  void OnHide() override;
  // Scrolling the goods moves the tab highlight to the block in the middle of the screen.
  void Update() override;

 private:
  void BuildTabs();
  void LayOutTables();
  void ScrollTo(const platform::GameObject& block);
  void OnPurchaseStart(const std::string& itemId);
  void OnPurchaseEnd(const std::string& itemId);

  std::vector<std::pair<BankPanel::Goods, platform::Ref<SwitchableTab>>> _blockPairs;
  platform::Ref<platform::GameObject> _blockDummy;
  BankPanel::Goods _selectedTab = BankPanel::Goods::Coins;
  // Set while a chosen tab settles, so that its own scrolling does not pick another one.
  bool _selectingInProgress = true;
};
