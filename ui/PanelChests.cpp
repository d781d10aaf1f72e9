/*
 * Runs the chest screen and builds its widgets in code. A tap on a chest goes through its callback
 * to the panel, which asks the prize handler for a draw, plays the opening and then hands the
 * prizes to the reveal. The flag _isChestOnOpen spans that whole path and blocks taps, information
 * and closing meanwhile. The information pad is a second layer over the chests: while its isActive
 * is set, the models stay hidden and closing only leaves the pad. BuildResource must run before
 * any of this, since it creates and binds the chests, the pad and its cells.
 */
#include "ui/PanelChests.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rewards/ChestsPrizesHandler.h"
#include "rewards/ItemGroup.h"
#include "rewards/PrizeManager.h"
#include "server/userdata/currency/Currency.h"
#include "shop/PanelUserCurrency.h"
#include "tasks/SoftTaskController.h"
#include "ui/MenuController.h"
#include "ui/MenuPanelFactory.h"
#include "ui/WidgetLayout.h"
#include "ads/AdvertisingViewer.h"

namespace {

// The order matters: the pad's pictures are built from this list, and Show lights picture i for
// the chest whose value is i + 1.
constexpr std::array<Chest, 4> kChests{Chest::Rare, Chest::Epic, Chest::Legendary, Chest::BattleRoyale};
// The ad events and purpose of a rare chest opened for an ad.
constexpr int kChestRareAdvStart = 260;
constexpr int kChestRareAdv = 210;
// The most groups the pad can show; Show logs a warning and stops when they run out.
constexpr size_t kPadCells = 8;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kDefaultBackColor{0.0f, 0.1f, 0.2f, 0.5f};
const glm::vec4 kRareBackColor{0.0f, 0.83f, 0.97f, 1.0f};
const glm::vec4 kRareShineColor{0.0f, 0.68f, 0.93f, 1.0f};
const glm::vec4 kEpicBackColor{0.82f, 0.35f, 0.95f, 1.0f};
const glm::vec4 kEpicShineColor{0.58f, 0.31f, 0.88f, 1.0f};
const glm::vec4 kLegendaryBackColor{1.0f, 0.85f, 0.26f, 1.0f};
const glm::vec4 kLegendaryShineColor{0.98f, 0.76f, 0.23f, 1.0f};

const char* ChestName(Chest chest) {
  switch (chest) {
    case Chest::Rare: return "Rare";
    case Chest::Epic: return "Epic";
    case Chest::Legendary: return "Legendary";
    case Chest::BattleRoyale: return "BattleRoyale";
  }
  return "Chest";
}

// Tests an inclusive range, so the print kinds must stay contiguous in PrizeType, with orange
// first and purple last.
bool IsPrintKind(int32_t type) {
  return type >= static_cast<int32_t>(PrizeType::BR_PRINT_ORANGE) && type <= static_cast<int32_t>(PrizeType::BR_PRINT_PURPLE);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <typename Widget>
void Show(const platform::Ref<Widget>& widget, bool shown) {
  if (widget) widget->GetGameObject().SetActive(shown);
}

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

}  // namespace

// --- One chest.

void UIChestItem::Start() {
  // The price is read once and kept. Later readiness checks compare the balance with these stored
  // values, so they must be filled before CheckCanOpen.
  const ChestOpenPrice price = ChestsPrizesHandler::Instance().GetOpenPrice(_chest);
  _requiredCurrency = price.currency;
  _requiredForOpen = price.amount;
  if (_priceValue) _priceValue->SetText(std::to_string(_requiredForOpen));
  CheckCanOpen();
  SetActive(_testButton, GlobalVariables::debug);
}

// The flag is a snapshot and does not follow the balance by itself. It is refreshed at start, when
// the model is shown and after an opening.
void UIChestItem::CheckCanOpen() { _isReadyForOpen = Currency::IsEnough(_requiredForOpen, _requiredCurrency); }

void UIChestItem::ShowModel(bool shown) {
  SetActive(_model, shown);
  if (shown) CheckCanOpen();
}

// There is one callback slot, so a second call before the first opening ends would replace the
// first callback.
void UIChestItem::PlayOpen(std::function<void()> onEnd) {
  _onEndOpenCallback = std::move(onEnd);
  _opening = true;
  StartTask(OpenAnimation());
}

platform::Task UIChestItem::OpenAnimation() {
  co_await platform::WaitForSeconds{OpenSeconds};
  OpenChestEvent();
}

void UIChestItem::OpenChestEvent() {
  _opening = false;
  // The callback is taken out and the member cleared before the call. The callback may then start
  // another opening without its new callback being wiped, and a repeated end event finds nothing
  // to run.
  std::function<void()> callback = std::move(_onEndOpenCallback);
  _onEndOpenCallback = nullptr;
  if (callback) callback();
}

void UIChestItem::OnOpenClick() {
  // Calling an empty std::function throws, and the panel empties these handlers when it is
  // destroyed, hence the test in all three clicks.
  if (OnOpenClicked) OnOpenClicked(_chest);
}

void UIChestItem::OnInfoClick() {
  if (OnInfoClicked) OnInfoClicked(_chest);
}

void UIChestItem::OnTestClick() {
  if (OnTestClicked) OnTestClicked(_chest);
}

// --- The information pad.

std::string PanelChestsInfoPad::ChestNameKey(Chest chest) {
  switch (chest) {
    case Chest::Rare: return "ui.chestwindow.rare";
    case Chest::Epic: return "ui.chestwindow.epic";
    case Chest::Legendary: return "ui.chestwindow.legendary";
    case Chest::BattleRoyale: return "ui.chestwindow.royal";
  }
  // A value outside the four chests gives an empty key.
  return {};
}

std::string PanelChestsInfoPad::ItemsKey(ItemGroup group) {
  switch (group) {
    case ItemGroup::Gold: return "ui.chestinformationwindow.gold";
    case ItemGroup::Gem: return "ui.chestinformationwindow.crystals";
    case ItemGroup::PrintWeapon: return "0955";
    case ItemGroup::PrintArmor: return "0587";
    case ItemGroup::PrintSuit: return "1360";
    case ItemGroup::Medkit: return "1104";
    case ItemGroup::Grenade: return "ui.chestwindowinformation.grenade";
    case ItemGroup::GeneralItem: return "ui.chestinformationwindow.3items";
    case ItemGroup::FlyMechanism: return "ui.chestwindowinformation.flightmechanisms";
    case ItemGroup::FlyTrail: return "ui.chestwindowinformation.trails";
    default: return {};
  }
}

// Sorts a prize row into the pad's group. Whole guns, armor and suits share one group, while
// shards and prints are grouped by what they are pieces of, so a gun shard and a gun print both
// land in PrintWeapon. Other kinds give None, which the pad skips.
ItemGroup PanelChestsInfoPad::GetGroupKey(const ChestPrize& row) {
  const PrizeType type = row.item.type;
  switch (type) {
    case PrizeType::GUN:
    case PrizeType::ARMOR:
    case PrizeType::SUIT: return ItemGroup::GeneralItem;
    case PrizeType::GOLD: return ItemGroup::Gold;
    case PrizeType::GEM: return ItemGroup::Gem;
    case PrizeType::GRENADE: return ItemGroup::Grenade;
    case PrizeType::HEALTH: return ItemGroup::Medkit;
    default: break;
  }
  // Only shards and prints go on to the second switch; for them extraType names the item they
  // belong to.
  if (type != PrizeType::SHARD && !IsPrintKind(static_cast<int32_t>(type))) return ItemGroup::None;
  switch (row.item.extraType) {
    case PrizeType::GUN: return ItemGroup::PrintWeapon;
    case PrizeType::ARMOR: return ItemGroup::PrintArmor;
    case PrizeType::SUIT: return ItemGroup::PrintSuit;
    case PrizeType::FLY_PARASHUTE: return ItemGroup::FlyMechanism;
    case PrizeType::FLY_TRAIL: return ItemGroup::FlyTrail;
    default: return ItemGroup::None;
  }
}

// Merges the rows by group key. A linear search over a vector keeps the groups in first-row order,
// which a map would not. Two gold rows with weights 20 and 10 and counts 100 and 300 become one
// group with 30 percent and the range 100 to 300.
std::vector<std::pair<ItemGroup, PrizeGroup>> PanelChestsInfoPad::GroupPrizes(
    const std::vector<std::shared_ptr<ChestPrize>>& rows) {
  std::vector<std::pair<ItemGroup, PrizeGroup>> groups;
  for (const std::shared_ptr<ChestPrize>& row : rows) {
    const ItemGroup key = GetGroupKey(*row);
    auto found = std::find_if(groups.begin(), groups.end(), [key](const auto& group) { return group.first == key; });
    if (found == groups.end()) {
      // The kinds come from the first row only, so in a mixed group the first row decides the look
      // that Init picks.
      groups.push_back({key, PrizeGroup{static_cast<int32_t>(row->item.type), static_cast<int32_t>(row->item.extraType),
                                        row->weight, row->item.count, row->item.count}});
      continue;
    }
    PrizeGroup& group = found->second;
    // Weights are summed as they are and later printed with a percent sign; nothing scales them to
    // a total of 100.
    group.percent += row->weight;
    group.minCount = std::min(group.minCount, row->item.count);
    group.maxCount = std::max(group.maxCount, row->item.count);
  }
  return groups;
}

// Cells are reused from chest to chest, and Init only switches parts on. Whatever it may show or
// recolour must be put back here first, or a cell would keep traces of the previous chest.
void ChestPossiblePrizeItem::ResetCell() {
  for (const platform::Ref<platform::UILabel>& label : {_name, _percent}) {
    Show(label, false);
    if (label) label->color = kWhite;
  }
  Show(_picture, false);
  Show(_shine, false);
  SetActive(_shardFrame, false);
  SetActive(_royaleFrame, false);
  SetActive(_count, false);
  if (_background) _background->color = kDefaultBackColor;
}

void ChestPossiblePrizeItem::Init(ItemGroup key, const PrizeGroup& group) {
  Show(_name, true);
  Show(_picture, true);
  Show(_percent, true);
  if (_name) {
    const std::string text = platform::Localization::Get(PanelChestsInfoPad::ItemsKey(key));
    _name->SetText(text);
    // The size is in bytes, not letters: 5 bytes get one line, 6 get two.
    _name->maxLineCount = text.size() < 6 ? 1 : 2;
    _name->width = 105;
  }
  if (_picture) _picture->textureName = PrizeManager::GetTextureForChestInfo(key);
  // The count is left out only when the largest is 1. A fixed count of 5 still reads "5-5".
  if (group.maxCount != 1) {
    SetActive(_count, true);
    if (_countLabel) _countLabel->SetText(fmt::format("{}-{}", group.minCount, group.maxCount));
  }
  // The shine appears only through this helper, so a cell that matches none of the cases below
  // keeps the default background and no shine.
  const auto colours = [this](const glm::vec4& back, const glm::vec4& shine) {
    if (_background) _background->color = back;
    if (_shine) _shine->color = shine;
    Show(_shine, true);
  };
  const auto black = [this] {
    if (_name) _name->color = kBlack;
    if (_percent) _percent->color = kBlack;
  };
  // The cases below are separate ifs and the last match wins, so their order is part of the
  // result.
  if (key == ItemGroup::PrintWeapon || key == ItemGroup::PrintArmor || key == ItemGroup::PrintSuit) {
    SetActive(_shardFrame, true);
    colours(kEpicBackColor, kEpicShineColor);
  }
  // A weapon print also matched the case above: it keeps both frames, but the legendary colours
  // replace the epic ones. A weapon shard stays epic.
  if (IsPrintKind(group.itemType)) {
    SetActive(_royaleFrame, true);
    colours(kLegendaryBackColor, kLegendaryShineColor);
    black();
  }
  // A general group counts as rare when its first row's qualifier is GEM.
  if (key == ItemGroup::Gem ||
      (key == ItemGroup::GeneralItem && group.subType == static_cast<int32_t>(PrizeType::GEM))) {
    colours(kRareBackColor, kRareShineColor);
    black();
  }
  if (_percent) _percent->SetText(fmt::format("{}%", group.percent));
}

void PanelChestsInfoPad::Show(Chest chest) {
  GetGameObject().SetActive(true);
  isActive = true;
  // All cells are blanked first, then filled from the front, so those beyond the last group stay
  // empty.
  for (const platform::Ref<ChestPossiblePrizeItem>& cell : _possiblePrizes) {
    if (cell) cell->ResetCell();
  }
  // Chest values start at 1 and the pictures at 0: the chest with value 3 lights picture 2 and
  // switches the others off.
  for (size_t i = 0; i < _chests.size(); ++i) SetActive(_chests[i], static_cast<int32_t>(i) == static_cast<int32_t>(chest) - 1);
  if (_chestName) _chestName->SetText(platform::Localization::Get(ChestNameKey(chest)));
  const auto groups = GroupPrizes(ChestsPrizesHandler::Instance().GetAllPrizes(chest));
  size_t cell = 0;
  for (const auto& [key, group] : groups) {
    if (cell >= _possiblePrizes.size()) {
      platform::Log::Warning("chests: the pad has {} cells, chest {} has more groups", _possiblePrizes.size(),
                             static_cast<int>(chest));
      break;
    }
    // A group without a name or picture has nothing to show.
    if (key == ItemGroup::None) continue;
    if (_possiblePrizes[cell]) _possiblePrizes[cell]->Init(key, group);
    // Advances only for groups with a key, so skipped ones leave no gap in the row.
    ++cell;
  }
}

void PanelChestsInfoPad::Hide() {
  // The panel reads this flag to know which layer is in front, so it has to change together with
  // the object's visibility.
  isActive = false;
  GetGameObject().SetActive(false);
}

// --- The screen.

void PanelChests::Awake() {
  // Both subscriptions are keyed by a plain this and must be removed in OnDestroy with the same
  // pairs. Either event may change which menu is on top, so both lead to the same check.
  MenuController::OnMenuOpened += {this, &PanelChests::CheckForTopWindow};
  MenuController::OnMenuClosed += {this, &PanelChests::CheckForTopWindow};
}

void PanelChests::OnShow() {
  // The button's state is a snapshot, taken here and again after an ad has been used.
  if (_adsButton) _adsButton->SetIsEnabled(ChestsPrizesHandler::Instance().IsCanVewAds());
}

void PanelChests::BindChest(UIChestItem& chest) {
  // The handlers hold a checked reference, so a chest that outlives the panel calls nothing.
  platform::Ref<PanelChests> self(this);
  chest.OnOpenClicked = [self](Chest which) {
    if (self) self->TryOpenChest(which);
  };
  chest.OnInfoClicked = [self](Chest which) {
    if (self) self->ShowInfo(which);
  };
  chest.OnTestClicked = [](Chest) {};
}

void PanelChests::OnDestroy() {
  MenuController::OnMenuOpened -= {this, &PanelChests::CheckForTopWindow};
  MenuController::OnMenuClosed -= {this, &PanelChests::CheckForTopWindow};
  for (const platform::Ref<UIChestItem>& chest : _chests) {
    if (!chest) continue;
    chest->OnOpenClicked = nullptr;
    chest->OnInfoClicked = nullptr;
    chest->OnTestClicked = nullptr;
  }
}

void PanelChests::ShowChestModels(bool shown) {
  for (const platform::Ref<UIChestItem>& chest : _chests) {
    if (chest) chest->ShowModel(shown);
  }
}

void PanelChests::CheckForTopWindow() {
  // ShowInfo hid the models. Without this return, any menu opening or closing over the pad could
  // bring them back behind it.
  if (_infoPad && _infoPad->isActive) return;
  platform::Ref<MenuController> menu = MenuController::Instance();
  // Without a menu controller the models are hidden.
  ShowChestModels(menu && menu->IsMenuOnTop(MenuType::Chests));
}

void PanelChests::TryOpenChest(Chest chest) {
  if (_isChestOnOpen) return;
  std::vector<ChestPrizePtr> prizes;
  // The prizes are already drawn when the animation starts; it only delays showing them.
  if (ChestsPrizesHandler::Instance().TryOpenChest(chest, prizes)) OpenChestVisual(chest, std::move(prizes));
}

void PanelChests::OpenChestVisual(Chest chest, std::vector<ChestPrizePtr> prizes) {
  // Stays set until the end step runs, so each path below has to reach it, or the screen would
  // keep refusing taps and closing.
  _isChestOnOpen = true;
  auto item = std::find_if(_chests.begin(), _chests.end(),
                           [chest](const platform::Ref<UIChestItem>& entry) { return entry && entry->ChestType() == chest; });
  platform::Ref<PanelChests> self(this);
  // The prizes are handed over before self is tested, so the reveal does not depend on the screen
  // still existing. The list is moved into the closure because the animation ends after this
  // method has returned.
  auto end = [self, prizes = std::move(prizes)] {
    ChestsPrizesHandler::ShowPrizesProcess(prizes);
    if (!self) return;
    for (const platform::Ref<UIChestItem>& entry : self->_chests) {
      // An opening can change the balance, so the readiness of every chest is worked out again,
      // not just that of the opened one.
      if (entry) entry->CheckCanOpen();
    }
    self->_isChestOnOpen = false;
  };
  // Paid and ad openings both pass here, so both count towards the task.
  SoftTaskController::ProgressTask(SoftTask::Type::OpenChest, 1);
  // With no matching chest on the screen there is nothing to animate: the end step runs at once,
  // showing the prizes and releasing the flag.
  if (item == _chests.end()) {
    end();
    return;
  }
  (*item)->PlayOpen(std::move(end));
}

void PanelChests::OnAdsClick() {
  // The allowance is asked again at the click, since the button's enabled state may be out of
  // date.
  if (_isChestOnOpen || !ChestsPrizesHandler::Instance().IsCanVewAds()) return;
  AdvertisingViewer::SendAdsStartAnalytics(kChestRareAdvStart);
  platform::Ref<PanelChests> self(this);
  // The draw waits for this callback and is not made at the click. The screen may be gone by then,
  // so self is tested first.
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::OpenChest, [self] {
    if (!self) return;
    self->OpenChestVisual(Chest::Rare, ChestsPrizesHandler::Instance().TryOpenChestForAds());
    // Checked after the draw, which may have used up the last free opening.
    if (self->_adsButton) self->_adsButton->SetIsEnabled(ChestsPrizesHandler::Instance().IsCanVewAds());
    AdvertisingViewer::SendAdsAnalyticsWithParameters(kChestRareAdv);
  });
}

void PanelChests::ShowInfo(Chest chest) {
  // Opening the pad hides the models, which must not happen in the middle of an opening animation.
  if (_isChestOnOpen || !_infoPad) return;
  ShowChestModels(false);
  _infoPad->Show(chest);
}

// Steps back one layer at a time: an open pad returns to the chests, and only the next call closes
// the screen. During an opening it does nothing, so the prizes are revealed first.
void PanelChests::TryClose() {
  if (_isChestOnOpen) return;
  if (_infoPad && _infoPad->isActive) {
    _infoPad->Hide();
    ShowChestModels(true);
    return;
  }
  Close();
}

void PanelChests::BuildResource(platform::GameObject& root) {
  // The root must already carry a PanelChests; the pointer is used below without a test.
  auto* panel = root.GetComponent<PanelChests>();
  platform::Ref<PanelChests> self(panel);
  const int depth = root.GetComponent<platform::UIPanel>() ? root.GetComponent<platform::UIPanel>()->depth : 0;
  // Placed 10 above the panel's own depth: a panel at 5 gives 15, a root without a UIPanel gives
  // 10.
  PanelUserCurrency::Add(root.GetTransform(), depth + 10,
                         {CurrencyType::ENERGY, CurrencyType::ROYALE_TAGS, CurrencyType::KEY});
  platform::GameObject* chests = Child(&root, "Chests");
  for (Chest chest : kChests) {
    platform::GameObject* object = Child(chests, ChestName(chest));
    auto* item = object->AddComponent<UIChestItem>();
    // Has to be set before Start runs, which looks up the price by it.
    item->_chest = chest;
    item->_model = platform::Ref<platform::GameObject>(Child(object, "Model"));
    item->_priceValue = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Price", ""));
    platform::Ref<UIChestItem> chestItem(item);
    MenuPanelFactory::AddButton(object, "ButtonOpen", "Open", [chestItem] {
      if (chestItem) chestItem->OnOpenClick();
    });
    MenuPanelFactory::AddButton(object, "ButtonInfo", "i", [chestItem] {
      if (chestItem) chestItem->OnInfoClick();
    });
    platform::UIButton* test = MenuPanelFactory::AddButton(object, "ButtonTest", "Test", [chestItem] {
      if (chestItem) chestItem->OnTestClick();
    });
    item->_testButton = platform::Ref<platform::GameObject>(&test->GetGameObject());
    panel->BindChest(*item);
    panel->_chests.emplace_back(item);
  }
  panel->_adsButton = platform::Ref<platform::UIButton>(MenuPanelFactory::AddButton(&root, "ButtonAds", "Free chest", [self] {
    if (self) self->OnAdsClick();
  }));
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->TryClose();
  });
  platform::GameObject* pad = Child(&root, "InfoPad");
  auto* info = pad->AddComponent<PanelChestsInfoPad>();
  info->_chestName = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(pad, "Title", ""));
  // Built in the order of kChests, as Show picks by index; the first is named "PictureRare".
  for (Chest chest : kChests) info->_chests.emplace_back(Child(pad, std::string("Picture") + ChestName(chest)));
  platform::GameObject* cells = Child(pad, "Cells");
  for (size_t i = 0; i < kPadCells; ++i) {
    platform::GameObject* object = Child(cells, "Cell" + std::to_string(i));
    auto* cell = object->AddComponent<ChestPossiblePrizeItem>();
    cell->_background = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*object, 120, 150, kDefaultBackColor));
    cell->_shine = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*Child(object, "Shine"), 120, 150, kWhite));
    auto* picture = Child(object, "Picture")->AddComponent<platform::UITexture>();
    picture->width = 96;
    picture->height = 96;
    cell->_picture = platform::Ref<platform::UITexture>(picture);
    cell->_name = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Name", ""));
    cell->_percent = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Percent", ""));
    cell->_shardFrame = platform::Ref<platform::GameObject>(Child(object, "ShardFrame"));
    cell->_royaleFrame = platform::Ref<platform::GameObject>(Child(object, "RoyaleFrame"));
    platform::GameObject* count = Child(object, "Count");
    // The label is a child of this object, so switching the object off hides the count text with
    // it.
    cell->_count = platform::Ref<platform::GameObject>(count);
    cell->_countLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(count, "Label", ""));
    info->_possiblePrizes.emplace_back(cell);
  }
  platform::Ref<PanelChestsInfoPad> padRef(info);
  // Back and the screen's Close button share TryClose, which tells them apart by whether the pad
  // is open.
  MenuPanelFactory::AddButton(pad, "ButtonClose", "Back", [self] {
    if (self) self->TryClose();
  });
  panel->_infoPad = padRef;
  // Matches the pad's initial isActive of false; Show is what turns both on.
  pad->SetActive(false);
}
