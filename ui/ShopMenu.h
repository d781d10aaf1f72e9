#pragma once
// The shop panel, opened with [category, page]. Two states: the page list of one category
// (the pistols, the helmets, ...) and the slot grid of one page, one slot per item, the
// selected one shown in the details pane. Opened without parameters it shows the gun pages.
// The back step goes from a page to its category's page list and from there out of the shop
// (from the gun sets back to the battle-royale pages).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/EventHandler.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"
#include "ui/menu/MenuBase.h"

class ShopDetails;

class ShopMenu : public MenuBase {
 public:
  using Category = ShopController::Category;
  enum class ShopState { Pages = 0, Slots = 1 };
  static constexpr const char* SlotTemplateFolder = "UI/Shop/";
  static constexpr int CurrencyBarDepth = 20;

  MenuType Type() const override { return MenuType::Shop; }

  // Raised with the new category.
  static inline EventHandler<Category> CategoryChanged{EventStart::EmptyHandler};

  platform::Ref<ShopDetails> Details;
  platform::Ref<platform::GameObject> _pagesScroll, _slotsScroll, _slotsGrid;

  Category CurrentCategory() const { return _category; }
  const std::string& CurrentPage() const { return _pageName; }
  ShopState CurrentState() const { return _currentState; }

  void OpenShop(const std::string& category, const std::string& page);
  void OnCategoryChose(const std::string& category);
  void SetCategory(Category category);
  void OnPageChange(const std::string& page);
  void ChangeState(ShopState state);
  void Close() override;

  // The owned test that orders a page: items not owned come first.
  static bool IsUserHaveItem(const ShopItem& item);
  // Whether the game-data rank lets the item show now.
  static bool IsRankShown(const ShopItem& item);
  // The slot template's name for a category and page.
  static std::string SlotTemplateName(Category category, const std::string& page);
  // The pages of a category, in the order their buttons show.
  static std::vector<std::string> PagesOf(Category category);

  static void BuildResource(platform::GameObject& root);
  // The slot templates this folder owns, under SlotTemplateFolder.
  static void RegisterSlotTemplates();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;

 private:
  void SetSlotsGrid();
  void GridReposition();
  platform::Task SelectFirstSlot();
  void FillPageButtons(Category category);

  Category _category = Category::Guns;
  std::string _pageName;
  ShopState _currentState = ShopState::Pages;
  glm::vec4 _ambientColor{1.0f};
};
