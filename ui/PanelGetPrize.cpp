/*
 * Plays a list of prizes as a tap-driven sequence and then, for more than one, lays them out as a
 * grid. The static Show overloads funnel into one that opens the menu with the list as parameter
 * 0; OnShow unpacks it and starts the Reveal task. Reveal and TryClose talk through two flags: a
 * tap sets _isClicked, which Reveal consumes to move on, until Reveal sets _isCanClose and the
 * next tap closes. Colours come from a Look chosen by prize kind, shared by the big item and the
 * cells. The revealed list is static, so it outlives a panel instance.
 */
#include "ui/PanelGetPrize.h"

#include <any>
#include <memory>
#include <utility>

#include "core/ServiceCallLog.h"
#include "platform/object/GameObject.h"
#include "platform/task/Waits.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rewards/PrizeManager.h"
#include "shop/Price.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/WidgetLayout.h"
#include "ui/menu/MenuParameter.h"

namespace {

struct Colours {
  glm::vec4 back;
  glm::vec4 shine;
};

// Background and shine of each look, on the panel and in a grid cell.
Colours PanelColours(PanelGetPrize::Look look) {
  switch (look) {
    case PanelGetPrize::Look::Rare:
      return {{0.0f, 0.83f, 0.97f, 1.0f}, {0.0f, 0.68f, 0.93f, 0.4f}};
    case PanelGetPrize::Look::Epic:
      return {{0.72f, 0.35f, 0.93f, 1.0f}, {0.52f, 0.31f, 0.86f, 0.4f}};
    case PanelGetPrize::Look::Legendary:
      return {{1.0f, 0.85f, 0.26f, 1.0f}, {0.98f, 0.76f, 0.23f, 0.6f}};
    default:
      return {{0.0f, 0.52f, 0.78f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
  }
}

// Cells have their own table: Rare and Legendary match the panel's background, Epic is slightly
// lighter, and the plain look splits in two. With plainDefault set it is a half-transparent
// near-black blue, otherwise an opaque mid blue.
glm::vec4 CellBackground(PanelGetPrize::Look look, bool plainDefault) {
  switch (look) {
    case PanelGetPrize::Look::Rare:
      return {0.0f, 0.83f, 0.97f, 1.0f};
    case PanelGetPrize::Look::Epic:
      return {0.82f, 0.35f, 0.95f, 1.0f};
    case PanelGetPrize::Look::Legendary:
      return {1.0f, 0.85f, 0.26f, 1.0f};
    default:
      return plainDefault ? glm::vec4{0.0f, 0.1f, 0.2f, 0.5f} : glm::vec4{0.0f, 0.28f, 0.5f, 1.0f};
  }
}

constexpr glm::vec4 kDefaultShadow{0.0f, 0.1f, 0.2f, 1.0f};
constexpr glm::vec4 kLegendaryShadow{0.62f, 0.3f, 0.31f, 1.0f};

// A function-local static is built on first use, so callers don't depend on the order in which
// globals are initialised.
std::vector<PrizeItem>& RevealedStore() {
  static std::vector<PrizeItem> revealed;
  return revealed;
}

// Weapons and armor bought for anything but coins get the rare look.
PanelGetPrize::Look ShopLook(const PrizeItem& prize) {
  const Price price = Price::GetPrice(prize.itemKey);
  // A price without a currency counts as not coins, so such an item gets the rare look.
  const bool coins = price.Currency && price.Currency->Type == CurrencyType::COINS;
  return coins ? PanelGetPrize::Look::Simple : PanelGetPrize::Look::Rare;
}

// The look of a prize's kind on the panel and in the grid; `plainDefault` tells the cell whose
// plain look is the darker default.
PanelGetPrize::Look KindLook(const PrizeItem& prize, bool& plainDefault) {
  // Written before the switch so that each return leaves it defined. Gold gives Simple with true,
  // the dark cell; a gun priced in coins gives the same; a gun at another price gives Rare with
  // false; a kind not listed gives Simple with false, the brighter blue cell.
  plainDefault = false;
  switch (prize.type) {
    case PrizeType::GUN:
    case PrizeType::ARMOR: {
      const PanelGetPrize::Look look = ShopLook(prize);
      plainDefault = look == PanelGetPrize::Look::Simple;
      return look;
    }
    case PrizeType::GOLD:
    case PrizeType::KEY:
    case PrizeType::BUILD_MODULE:
    case PrizeType::ROYALE_TAG:
    case PrizeType::UPGRADE_POINTS:
      plainDefault = true;
      return PanelGetPrize::Look::Simple;
    case PrizeType::GEM:
      return PanelGetPrize::Look::Rare;
    case PrizeType::SHARD:
    case PrizeType::SUIT:
      return PanelGetPrize::Look::Epic;
    default:
      return PanelGetPrize::Look::Simple;
  }
}

// The picture of a prize: shards show the item they belong to.
std::string PictureOf(const PrizeItem& prize) {
  if (prize.type == PrizeType::SHARD) {
    // extraType says what the shard is a piece of. For a gun shard the lookup uses GUN and the
    // same itemKey; an extraType outside these three falls back to the shard's own picture.
    switch (prize.extraType) {
      case PrizeType::GUN:
      case PrizeType::ARMOR:
      case PrizeType::SUIT:
        return PrizeManager::GetTexture(prize.extraType, prize.itemKey);
      default:
        return PrizeManager::GetTexture(prize.type, prize.itemKey);
    }
  }
  return PrizeManager::GetTexture(prize.type, prize.itemKey);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

platform::GameObject* Child(platform::GameObject* parent, const char* name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

}  // namespace

// The vector is spelled out to pick the PrizeItem list overload, so a single prize takes the same
// path as many.
void PanelGetPrize::Show(const PrizeItem& prize) { Show(std::vector<PrizeItem>{prize}); }

void PanelGetPrize::Show(const std::vector<PrizeItem>& prizes) {
  if (prizes.empty()) return;
  ServiceCallLog::Record("PanelGetPrize.Show", prizes.size());
  // The whole list is wrapped in one std::any, so it is parameter 0 and not one parameter per
  // prize. OnShow asks for exactly std::vector<PrizeItem>, and the two types must be changed
  // together.
  MenuEvents::OpenMenuEvent(MenuType::GetPrize, std::make_shared<MenuParams>(std::vector<std::any>{prizes}));
}

void PanelGetPrize::Show(const std::vector<Prize>& prizes) {
  std::vector<PrizeItem> items;
  for (const Prize& prize : prizes) items.push_back(prize.ToPrizeItem());
  // An empty input gives an empty item list, which the called overload drops without opening the
  // menu.
  Show(items);
}

const std::vector<PrizeItem>& PanelGetPrize::Revealed() { return RevealedStore(); }

void PanelGetPrize::ResetForTests() { RevealedStore().clear(); }

// Builds the widget tree in code and stores handles to it. PanelGetPrize must already be on root.
// Shine, shadow, picture, name, count and frames hang under Item, so its scale tween and its
// hiding before the grid act on them together; the background and AllItems are separate children
// of root.
void PanelGetPrize::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<PanelGetPrize>();
  platform::GameObject* background = Child(&root, "Background");
  panel->_background = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*background, 1600, 900, PanelColours(Look::Simple).back));
  platform::GameObject* item = Child(&root, "Item");
  panel->_item = platform::Ref<platform::GameObject>(item);
  auto* scale = item->AddComponent<platform::TweenScale>();
  scale->from = glm::vec3(0.2f);
  scale->to = glm::vec3(1.0f);
  scale->duration = 0.25f;
  panel->_itemScale = platform::Ref<platform::TweenScale>(scale);
  platform::GameObject* shine = Child(item, "Shine");
  panel->_shine = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*shine, 400, 400, PanelColours(Look::Simple).shine));
  platform::GameObject* shadow = Child(item, "Shadow");
  panel->_shadow = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*shadow, 300, 40, kDefaultShadow));
  platform::GameObject* image = Child(item, "Image");
  auto* texture = image->AddComponent<platform::UITexture>();
  texture->width = 256;
  texture->height = 256;
  panel->_image = platform::Ref<platform::UITexture>(texture);
  panel->_name = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(item, "Name", ""));
  platform::GameObject* count = Child(item, "Count");
  panel->_count = platform::Ref<platform::GameObject>(count);
  panel->_countLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(count, "Label", ""));
  panel->_shardFrame = platform::Ref<platform::GameObject>(Child(item, "ShardFrame"));
  panel->_royaleFrame = platform::Ref<platform::GameObject>(Child(item, "RoyaleFrame"));
  platform::GameObject* all = Child(&root, "AllItems");
  panel->_allItems = platform::Ref<platform::GameObject>(all);
  platform::GameObject* grid = Child(all, "Grid");
  auto* layout = grid->AddComponent<platform::UIGrid>();
  // A 180 pitch leaves a gap of 20 between the 160 wide cell backgrounds. With 5 per line, 12
  // prizes make lines of 5, 5 and 2.
  layout->cellWidth = 180.0f;
  layout->cellHeight = 180.0f;
  layout->maxPerLine = 5;
  panel->_grid = platform::Ref<platform::UIGrid>(layout);
  platform::Ref<PanelGetPrize> self(panel);
  // The whole screen is the tap that moves the reveal on, and at the end closes it.
  MenuPanelFactory::AddButton(&root, "ButtonClose", "OK", [self] {
    if (self) self->TryClose();
  });
}

void PanelGetPrize::OnShow() {
  static const std::vector<std::any> none;
  // The static empty list gives the reference something to bind to when the menu is opened without
  // parameters; the prize list then defaults to empty and Reveal goes straight to allowing the
  // close.
  const std::vector<std::any>& parameters = Params() && Params()->Parameters ? *Params()->Parameters : none;
  std::vector<PrizeItem> prizes = MenuParameter::Get<std::vector<PrizeItem>>(parameters, 0, {});
  SetActive(_allItems, false);
  // Both flags are cleared before the task starts, because a reopened panel would otherwise carry
  // over the last run's permission to close.
  _isClicked = false;
  _isCanClose = false;
  StartTask(Reveal(std::move(prizes)));
}

// Before the reveal is over a tap is just recorded, and several taps before Reveal resumes count
// as one. A single prize takes two taps: the first ends its wait, the second closes. Three prizes
// take four, the last one on the grid. onTap runs in both cases, after the close or the recording.
void PanelGetPrize::TryClose() {
  if (_isCanClose) {
    Close();
  } else {
    _isClicked = true;
  }
  if (onTap) onTap();
}

// The list is taken by value so that it lives in the coroutine's frame across the waits, after
// OnShow has returned.
platform::Task PanelGetPrize::Reveal(std::vector<PrizeItem> prizes) {
  platform::Ref<PanelGetPrize> self(this);
  // Named, not a temporary: the wait's predicate holds a weak handle (see DEPENDENCIES.md).
  const platform::WaitUntil tapped([self] { return !self || self->_isClicked; });
  for (const PrizeItem& prize : prizes) {
    if (!self) co_return;
    ResetItem();
    ShowPrize(prize);
    // Recorded when displayed, before the tap, so a prize still waiting for its tap is already in
    // Revealed().
    RevealedStore().push_back(prize);
    co_await tapped;
    if (!self) co_return;
    // Consumes the tap; left set, it would skip the next prize at once.
    _isClicked = false;
  }
  // A single prize stays on screen as it is, since a grid would repeat it.
  if (prizes.size() > 1) {
    SetLook(Look::Simple);
    if (_shine) _shine->GetGameObject().SetActive(false);
    SetActive(_item, false);
    FillItems(prizes);
  }
  // Set last, so that a tap cannot close the panel before the grid is up.
  _isCanClose = true;
}

// Clears what the previous prize left behind. The tween is rewound here so that PlayForward in
// ShowPrize grows the item from 0.2 to 1 again.
void PanelGetPrize::ResetItem() {
  SetActive(_item, true);
  if (_itemScale) _itemScale->ResetToBeginning();
  if (_shine) _shine->GetGameObject().SetActive(false);
  SetActive(_shardFrame, false);
  SetActive(_royaleFrame, false);
  SetLook(Look::Simple);
  if (_name) _name->SetText("");
}

void PanelGetPrize::SetLook(Look look) {
  const Colours colours = PanelColours(look);
  if (_background) _background->color = colours.back;
  if (_shine) {
    _shine->color = colours.shine;
    // The object is switched as well as tinted, because ResetItem turns it off and a coloured look
    // has to bring it back.
    _shine->GetGameObject().SetActive(look != Look::Simple);
  }
  if (_shadow) _shadow->color = look == Look::Legendary ? kLegendaryShadow : kDefaultShadow;
}

void PanelGetPrize::SetBackByPrice(CurrencyType currency) {
  SetLook(currency == CurrencyType::COINS ? Look::Simple : Look::Rare);
}

void PanelGetPrize::ShowPrize(const PrizeItem& prize) {
  SetActive(_shardFrame, prize.type == PrizeType::SHARD);
  SetActive(_count, prize.count > 1);
  if (_countLabel) _countLabel->SetText(std::to_string(prize.count));
  if (_itemScale) _itemScale->PlayForward();
  // KindLook needs somewhere to write this, but the panel has one plain background and ignores the
  // value; FillItems uses it.
  bool plainDefault = false;
  std::string picture = PictureOf(prize);
  // An item without a key takes the ordinary branch, as the shard title and picture are looked up
  // by that key. Here extraType picks the picture directly, whatever prize.type is, and the shard
  // frame set above gives way to the royale one.
  if (prize.IsBatleRoayleItem() && !prize.itemKey.empty()) {
    // A battle-royale item shows as its shard.
    SetLook(Look::Legendary);
    SetActive(_shardFrame, false);
    SetActive(_royaleFrame, true);
    picture = PrizeManager::GetTexture(prize.extraType, prize.itemKey);
    if (_name) _name->SetText(PrizeManager::GetLocalizedTitle(PrizeType::SHARD, prize.itemKey));
  } else {
    SetLook(KindLook(prize, plainDefault));
    if (_name) _name->SetText(PrizeManager::GetLocalizedTitle(prize.type, prize.itemKey));
  }
  if (_image) {
    _image->textureName = picture;
    // Set both ways, so a prize with a picture brings the widget back after one without.
    _image->GetGameObject().SetActive(!picture.empty());
  }
}

void PanelGetPrize::FillItems(const std::vector<PrizeItem>& prizes) {
  // Old cells are destroyed before their handles are dropped, since clearing the vector alone
  // would leave the objects under the grid.
  for (Cell& cell : _items) {
    if (cell.object) platform::Object::Destroy(cell.object.Get());
  }
  _items.clear();
  SetActive(_allItems, true);
  if (!_grid) return;
  for (size_t n = 0; n < prizes.size(); ++n) {
    // A copy, because a battle-royale prize has its type rewritten below and the caller's list
    // must stay as it was.
    PrizeItem prize = prizes[n];
    platform::GameObject* object = Child(&_grid->GetGameObject(), ("Cell_" + std::to_string(n)).c_str());
    Cell cell;
    cell.object = platform::Ref<platform::GameObject>(object);
    auto* scale = object->AddComponent<platform::TweenScale>();
    scale->from = glm::vec3(0.0f);
    scale->to = glm::vec3(1.0f);
    scale->duration = 0.2f;
    // Puts the cell at scale 0, so it stays invisible until its turn in ScaleNextCell.
    scale->ResetToBeginning();
    cell.scale = platform::Ref<platform::TweenScale>(scale);
    cell.background = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*object, 160, 160, CellBackground(Look::Simple, false)));
    platform::GameObject* image = Child(object, "Image");
    auto* texture = image->AddComponent<platform::UITexture>();
    texture->width = 140;
    texture->height = 140;
    cell.image = platform::Ref<platform::UITexture>(texture);
    platform::GameObject* count = Child(object, "Count");
    cell.count = platform::Ref<platform::GameObject>(count);
    cell.countLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(count, "Label", std::to_string(prize.count)));
    cell.shardFrame = platform::Ref<platform::GameObject>(Child(object, "ShardFrame"));
    cell.royaleFrame = platform::Ref<platform::GameObject>(Child(object, "RoyaleFrame"));
    cell.shardFrame->SetActive(prize.type == PrizeType::SHARD);
    cell.royaleFrame->SetActive(prize.IsBattleRoaylePrint());
    count->SetActive(prize.count != 1);
    bool plainDefault = false;
    Look look = KindLook(prize, plainDefault);
    if (prize.IsBatleRoayleItem() && !prize.itemKey.empty()) {
      look = Look::Legendary;
      // Sends PictureOf down its shard branch, which picks the picture by extraType. KindLook has
      // already read the real type by then, and its look is replaced.
      prize.type = PrizeType::SHARD;
      cell.shardFrame->SetActive(false);
      cell.royaleFrame->SetActive(true);
    }
    cell.background->color = CellBackground(look, plainDefault);
    texture->textureName = PictureOf(prize);
    _items.push_back(std::move(cell));
  }
  // Runs once the cells exist, so that the layout covers them together before the first one grows.
  _grid->Reposition();
  ScaleNextCell();
}

// Chains the tweens: each finished cell advances the index and starts the next. From index 0 with
// three cells, at 0.2 seconds each, the row takes about 0.6 seconds, and the call with index 3
// ends the chain.
void PanelGetPrize::ScaleNextCell() {
  if (_elementIndexForScale >= static_cast<int>(_items.size())) return;
  Cell& cell = _items[static_cast<size_t>(_elementIndexForScale)];
  if (!cell.scale) return;
  platform::Ref<PanelGetPrize> self(this);
  // The callback is added before the tween starts, so its end cannot be missed. The handle covers
  // a panel destroyed while a cell is still growing.
  cell.scale->onFinished.push_back([self] {
    if (!self) return;
    ++self->_elementIndexForScale;
    self->ScaleNextCell();
  });
  cell.scale->PlayForward();
}
