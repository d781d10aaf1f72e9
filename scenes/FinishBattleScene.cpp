/*
 * Builds the results screen from plain objects, labels, sprites and grids, and fills the widget
 * refs of the panel components. BuildFinishBattle makes the arena and common panels under a
 * switched-off parent, hands both to the switcher and only then switches the parent on. The ranked
 * list and its rows are not made there: RegisterFinishResources registers their builders as
 * templates under resource paths. Rows and headers share the sizes and the column table at the
 * top, so that the captions stand over their numbers. The panels' buttons hold a ref to their
 * panel and check it on each click.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"
#include "ui/hud/HudTween.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/CurrencyType.h"
#include "ui/MenuController.h"
#include "ui/finish/FinishPanelArenaStats.h"
#include "ui/finish/FinishPanelCommon.h"
#include "ui/finish/FinishPanelCommonBlock.h"
#include "ui/finish/FinishPanelPlayerBlock.h"
#include "ui/finish/FinishPanelPlayerList.h"
#include "ui/finish/FinishPanelsSwitcher.h"
#include "ui/WidgetLayout.h"

namespace GameScenes {
namespace {

// How far apart the two columns of a team match's results stand.
constexpr float kColumnWidth = 600.0f;

// Deduces the type from the pointer, so that the many widget assignments below need not name it.
template <typename T>
platform::Ref<T> RefOf(T* target) {
  return platform::Ref<T>(target);
}

using platform::UIPivot;
using WidgetLayout::Anchor;
using WidgetLayout::Place;
using WidgetLayout::Sprite;
using WidgetLayout::Style;

constexpr glm::vec4 kBacking{0.08f, 0.09f, 0.11f, 0.75f};
constexpr glm::vec4 kButton{0.25f, 0.28f, 0.34f, 0.9f};
constexpr int kRowWidth = 560;
constexpr int kRowHeight = 30;
// Rows 30 high at steps of 34 leave a gap of 4; a taller row needs a larger step as well.
constexpr float kRowStep = 34.0f;
constexpr float kTableTop = 180.0f;
constexpr float kColumnGap = 20.0f;

// The columns of a result row, left to right: where each starts or is centred, its width.
struct Column {
  const char* name;
  const char* captionKey;
  float at;
  int width;
  UIPivot pivot;
};
// Positions count from the row's left edge. A centred column reaches half its width to either
// side: Kills at 262, 56 wide, runs from 234 to 290, just clear of Name, which ends at 50 + 180 =
// 230. Gold ends at 510 + 40 = 550, inside the row's 560, so widening one column means moving its
// neighbours.
constexpr Column kColumns[] = {
    {"Position", "ui.finish.position", 8.0f, 36, UIPivot::Left},    {"Name", "ui.finish.name", 50.0f, 180, UIPivot::Left},
    {"Kills", "ui.finish.kills", 262.0f, 56, UIPivot::Center},      {"Deaths", "ui.finish.deaths", 322.0f, 56, UIPivot::Center},
    {"VipPoints", "ui.finish.vippoints", 382.0f, 56, UIPivot::Center}, {"Bonus", "ui.finish.bonus", 442.0f, 56, UIPivot::Center},
    {"Gold", "ui.finish.coins", 510.0f, 80, UIPivot::Center},
};

// A label kept within its column: wrapped to its width and shrunk when it does not fit.
platform::UILabel* FitColumn(platform::UILabel* label, const Column& column, int fontSize) {
  Style(label, fontSize, glm::vec4(1.0f), column.pivot);
  label->overflow = platform::UILabel::Overflow::ShrinkContent;
  // With one line allowed, a long player name gets smaller instead of breaking onto a second line
  // over the next row.
  label->maxLineCount = 1;
  label->SetSize(column.width, kRowHeight - 2);
  Place(label->GetGameObject(), {column.at, 0.0f});
  return label;
}

// A name that is not in the table yields the first column, Position, so a misspelt one puts its
// label over the position number without any error. The result refers into the constant table and
// stays valid after the call.
const Column& ColumnNamed(std::string_view name) {
  for (const Column& column : kColumns)
    if (name == column.name) return column;
  return kColumns[0];
}

// The captions over a column of rows.
void CreateHeader(platform::GameObject* parent, std::string_view name, glm::vec2 at) {
  platform::GameObject* header = CreateChild(parent, name);
  Place(*header, at);
  for (const Column& column : kColumns) {
    platform::UILabel* caption = FitColumn(CreateCaption(header, column.name, column.captionKey), column, 16);
    caption->color = {0.75f, 0.8f, 0.9f, 1.0f};
  }
}

// The name of each currency's amount, under it.
const char* CurrencyCaptionKey(CurrencyType kind) {
  switch (kind) {
    case CurrencyType::EXPERIENCE: return "ui.currency.experience";
    case CurrencyType::COINS: return "0365";
    case CurrencyType::UPGRADE_POINTS: return "ui.currency.upgradepoints";
    case CurrencyType::KEY: return "0666";
    case CurrencyType::BUILD_MODULES: return "1277";
    // A currency without a case gets an empty key, so a kind added to the amounts needs its
    // caption key above.
    default: return "";
  }
}

// A grid with one amount block per currency, in the order the panel fills them.
platform::UIGrid* CreateAmounts(platform::GameObject* parent, std::string_view name, const std::vector<CurrencyType>& kinds,
                                std::vector<platform::Ref<FinishPanelCommonBlock>>& blocks) {
  platform::GameObject* gridObject = CreateChild(parent, name);
  auto* grid = gridObject->AddComponent<platform::UIGrid>();
  // Cells of 140 leave 12 between backings that are 128 wide.
  grid->cellWidth = 140.0f;
  for (CurrencyType kind : kinds) {
    platform::GameObject* object = CreateChild(gridObject, "Block" + std::to_string(static_cast<int>(kind)));
    auto* block = object->AddComponent<FinishPanelCommonBlock>();
    block->currencyType = kind;
    platform::GameObject* back = CreateChild(object, "Back");
    Sprite(*back, 128, 60, kBacking);
    block->_back = RefOf(back);
    block->_text = RefOf(Style(CreateLabel(object, "Value", ""), 24));
    Place(block->_text->GetGameObject(), {0.0f, 8.0f});
    platform::UILabel* caption = Style(CreateCaption(object, "Caption", CurrencyCaptionKey(kind)), 14, {0.75f, 0.8f, 0.9f, 1.0f});
    // Captions are translated and differ in length; a long one shrinks to 124, which is narrower
    // than the 128 of the backing.
    caption->overflow = platform::UILabel::Overflow::ShrinkContent;
    caption->SetSize(124, 18);
    Place(caption->GetGameObject(), {0.0f, -18.0f});
    // Blocks are appended in the order of the kinds and the vector is not cleared first, so a
    // second call on the same vector would add to it.
    blocks.push_back(RefOf(block));
  }
  return grid;
}

// One row of the results table: its backing, from its left edge, and a label per column.
void BuildPlayerBlock(platform::GameObject& root) {
  auto* row = root.AddComponent<FinishPanelPlayerBlock>();
  // The left pivot puts the row's origin at its left edge, from which the positions in kColumns
  // count.
  Sprite(root, kRowWidth, kRowHeight, kBacking)->pivot = UIPivot::Left;
  // A translucent tint with the backing's size and pivot, on an object of its own so that it can
  // be switched without touching the rest of the row.
  platform::GameObject* mine = CreateChild(&root, "MyPlayer");
  Sprite(*mine, kRowWidth, kRowHeight, {1.0f, 0.85f, 0.3f, 0.25f})->pivot = UIPivot::Left;
  row->_objectMyPlayer = RefOf(mine);
  // The plain and the VIP name each have their own object but take the same column, so they would
  // overlap if both were shown.
  platform::GameObject* name = CreateChild(&root, "Name");
  platform::GameObject* nameVip = CreateChild(&root, "NameVip");
  row->_objectName = RefOf(name);
  row->_objectNameVip = RefOf(nameVip);
  row->_labelName = RefOf(FitColumn(CreateLabel(name, "Label", ""), ColumnNamed("Name"), 20));
  row->_labelNameVip = RefOf(FitColumn(CreateLabel(nameVip, "Label", ""), ColumnNamed("Name"), 20));
  row->_labelNameVip->color = {1.0f, 0.85f, 0.3f, 1.0f};
  // The object name doubles as the key into kColumns, so each string below must match a column
  // name exactly; the label for dies therefore asks for "Deaths".
  const auto cell = [&](const char* column) { return RefOf(FitColumn(CreateLabel(&root, column, ""), ColumnNamed(column), 20)); };
  row->_labelPosition = cell("Position");
  row->_labelKills = cell("Kills");
  row->_labelDies = cell("Deaths");
  row->_labelVipPoints = cell("VipPoints");
  row->_labelBonus = cell("Bonus");
  row->_labelGold = cell("Gold");
}

void BuildPlayerList(platform::GameObject& root) {
  // Made at the middle of the screen: the title slides down from above it, the own side's
  // column stands left, the enemy side's right, each under its captions.
  auto* list = root.AddComponent<FinishPanelPlayerList>();
  list->_labelResult = RefOf(Style(CreateLabel(&root, "Result", ""), 40, {1.0f, 0.9f, 0.45f, 1.0f}));
  list->_transformTitle = RefOf(&list->_labelResult.Get()->GetGameObject());
  // The first number is used as a height, not as a place across: the title starts at x 0, y 420.
  list->_titlePos = {420.0f, 300.0f};
  Place(list->_labelResult->GetGameObject(), {0.0f, list->_titlePos.x});
  // Rows grow rightward from their left edge, so the left column starts at -560 - 10 = -570 and
  // ends at -10. The right one starts at 10, which leaves the gap of 20 around the middle of the
  // screen.
  const float left = -kRowWidth - kColumnGap / 2;
  const float right = kColumnGap / 2;
  list->_labelRoomNameBlue = RefOf(Style(CreateLabel(&root, "RoomBlue", ""), 18, {0.7f, 0.8f, 1.0f, 1.0f}, UIPivot::Left));
  list->_labelRoomNameRed = RefOf(Style(CreateLabel(&root, "RoomRed", ""), 18, {1.0f, 0.75f, 0.7f, 1.0f}, UIPivot::Left));
  Place(list->_labelRoomNameBlue->GetGameObject(), {left, 248.0f});
  Place(list->_labelRoomNameRed->GetGameObject(), {right, 248.0f});
  // One row step above the first row, at 180 + 34 = 214.
  CreateHeader(&root, "HeaderBlue", {left, kTableTop + kRowStep});
  CreateHeader(&root, "HeaderRed", {right, kTableTop + kRowStep});
  // The two columns slide together; the whole table fades in once the title is in place.
  platform::GameObject* lists = CreateChild(&root, "Lists");
  // Gets no picture here; it gives the fade a widget to act on.
  auto* fadeTarget = lists->AddComponent<platform::UISprite>();
  auto* fade = lists->AddComponent<HudTween>();
  fade->target = fadeTarget;
  list->_tweenListAlpha = RefOf(fade);
  auto* slide = lists->AddComponent<platform::TweenPosition>();
  slide->to = glm::vec3(-kColumnWidth, 0.0f, 0.0f);
  // Kept disabled so that the columns stay in place until the slide is switched on.
  slide->SetEnabled(false);
  list->_tweenLists = RefOf(slide);
  platform::GameObject* blue = CreateChild(lists, "PlayersBlue");
  platform::GameObject* red = CreateChild(lists, "PlayersRed");
  for (auto [column, x] : {std::pair{blue, left}, std::pair{red, right}}) {
    auto* grid = column->AddComponent<platform::UIGrid>();
    grid->arrangement = platform::UIGrid::Arrangement::Vertical;
    grid->cellHeight = kRowStep;
    Place(*column, {x, kTableTop});
  }
  list->_transPlayersParentBlue = RefOf(blue);
  list->_transPlayersParentRed = RefOf(red);
  platform::GameObject* arrow = CreateChild(&root, "ArrowBlue");
  Sprite(*arrow, 16, 24, {0.35f, 0.6f, 1.0f, 1.0f});
  Place(*arrow, {left - 16.0f, kTableTop});
  list->_arrowBlue = RefOf(arrow);
  // The click handler lives on after this function returns, so it keeps a ref and asks it for the
  // list at each click instead of holding the raw pointer.
  platform::Ref<FinishPanelPlayerList> alive = RefOf(list);
  platform::GameObject* next = CreateButton(&root, "ButtonNext", "Next", [alive] {
    if (FinishPanelPlayerList* live = alive.Get()) live->OnNextClick();
  });
  Sprite(*next, 160, 56, kButton)->spriteName = "next";
  Anchor(*next, UIPivot::BottomRight, {-40.0f, 40.0f});
  list->_buttonNext = RefOf(next);
}

// The common finish panel, set up before it wakes so that its creation finds its widgets.
platform::GameObject* CreateCommonPanel(platform::GameObject* parent) {
  platform::GameObject* object = CreateChild(parent, "FinishPanelCommon");
  object->SetActive(false);
  auto* panel = object->AddComponent<FinishPanelCommon>();
  platform::Ref<FinishPanelCommon> ref = RefOf(panel);
  panel->_labelResult = RefOf(Style(CreateLabel(object, "Result", ""), 28));
  Anchor(panel->_labelResult->GetGameObject(), UIPivot::Bottom, {0.0f, 262.0f});
  panel->_buttonAds = RefOf(CreateButton(object, "ButtonAds", "x2", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnShowAdsClick();
  }));
  panel->_buttonVipBuy = RefOf(CreateButton(object, "ButtonVipBuy", "VIP", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnVipPurchase();
  }));
  panel->_closeButton = RefOf(CreateButton(object, "ButtonClose", "Close", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnExitClick();
  }));
  panel->_offerButton = RefOf(CreateButton(object, "ButtonOffer", "Offer", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnButtonOfferClick();
  }));
  // The buttons along the bottom of the screen.
  const std::pair<const char*, float> buttons[] = {
      {"ButtonOffer", -450.0f}, {"ButtonAds", -150.0f}, {"ButtonVipBuy", 150.0f}, {"ButtonClose", 450.0f}};
  // Buttons 200 wide at steps of 300 leave 100 between them, evenly about the middle. They are
  // found by the object names given above and used at once, so a renamed button must be renamed in
  // this list too.
  for (const auto& [name, across] : buttons) {
    platform::GameObject& button = object->GetTransform().Find(name)->GetGameObject();
    Sprite(button, 200, 60, kButton);
    Anchor(button, UIPivot::Bottom, {across, 30.0f});
    // A button can carry several widgets; all take the centre pivot so that they share one middle
    // with the caption placed at 0, 0 below.
    for (platform::UIWidget* face : button.GetComponents<platform::UIWidget>()) face->pivot = UIPivot::Center;
    WidgetLayout::Place(button.GetTransform().Find("Label")->GetGameObject(), {0.0f, 0.0f});
    Style(button.GetTransform().Find("Label")->GetGameObject().GetComponent<platform::UILabel>(), 22);
  }
  platform::GameObject* title = CreateChild(object, "Title");
  auto* titleGrid = title->AddComponent<platform::UIGrid>();
  titleGrid->cellWidth = 220.0f;
  panel->_titleGrid = RefOf(titleGrid);
  // Three cells of 220 counted from -220 stand at -220, 0 and 220, centred on the screen.
  Anchor(*title, UIPivot::Bottom, {-220.0f, 222.0f});
  panel->_rewardLabel = RefOf(Style(CreateLabel(title, "Reward", ""), 22));
  panel->_withVipLabel = RefOf(&Style(CreateCaption(title, "WithVip", "ui.finish.withvip"), 20, {1.0f, 0.85f, 0.3f, 1.0f})->GetGameObject());
  panel->_vipTimer = RefOf(Style(CreateLabel(title, "VipTimer", ""), 20));
  // BUILD_MODULES has to stay last, because the VIP grid below takes this list without its final
  // entry.
  const std::vector<CurrencyType> all = {CurrencyType::EXPERIENCE, CurrencyType::COINS, CurrencyType::UPGRADE_POINTS,
                                         CurrencyType::KEY, CurrencyType::BUILD_MODULES};
  platform::UIGrid* common = CreateAmounts(object, "Common", all, panel->_commonBlocks);
  // Five amounts span four steps of 140, so starting at half of that, -280, centres them.
  Anchor(common->GetGameObject(), UIPivot::Bottom, {-280.0f, 172.0f});
  panel->_commonGrid = RefOf(common);
  // Created after the amounts, so it follows them among the grid's children.
  panel->_battleChestBlockCommon = RefOf(CreateChild(&common->GetGameObject(), "BattleChest"));
  platform::UIGrid* vip = CreateAmounts(object, "Vip", {all.begin(), all.end() - 1}, panel->_vipBlocks);
  // Four amounts span three steps, 420, hence a start at -210.
  Anchor(vip->GetGameObject(), UIPivot::Bottom, {-210.0f, 104.0f});
  panel->_vipGrid = RefOf(vip);
  panel->_battleChestBlockVip = RefOf(CreateChild(&vip->GetGameObject(), "BattleChest"));
  return object;
}

platform::GameObject* CreateArenaStats(platform::GameObject* parent) {
  platform::GameObject* object = CreateChild(parent, "FinishPanelArenaStats");
  object->SetActive(false);
  auto* stats = object->AddComponent<FinishPanelArenaStats>();
  // A caption and its number on each line, the lines down from the top of the table.
  const auto line = [&](const char* name, const char* captionKey, float y) {
    // Captions end 10 left of the middle and numbers start 10 right of it, so lines of any length
    // meet at the same place. The added "Caption" keeps the names of the two objects apart.
    platform::UILabel* caption = Style(CreateCaption(object, std::string(name) + "Caption", captionKey), 22,
                                       {0.75f, 0.8f, 0.9f, 1.0f}, UIPivot::Right);
    Place(caption->GetGameObject(), {-10.0f, y});
    platform::UILabel* value = Style(CreateLabel(object, name, ""), 24, glm::vec4(1.0f), UIPivot::Left);
    Place(value->GetGameObject(), {10.0f, y});
    return RefOf(value);
  };
  stats->_wavesComplete = line("Waves", "ui.finish.waves", 200.0f);
  stats->_enemiesKilled = line("Kills", "ui.finish.kills", 160.0f);
  stats->_pointsEarned = line("Points", "ui.finish.points", 120.0f);
  stats->_bestPointsEearned = line("BestPoints", "ui.finish.bestpoints", 80.0f);
  return object;
}

}  // namespace

// Has to run before the list or a row is created by its path. The row has a path of its own, so it
// can be created apart from the list.
void RegisterFinishResources() {
  platform::Resources::RegisterTemplate(FinishPanelPlayerList::ResourcePath, BuildPlayerList);
  platform::Resources::RegisterTemplate(FinishPanelPlayerList::RowResourcePath, BuildPlayerBlock);
}

// The screen after an ordinary match: the arena block after an arena match, the common
// finish panel with the rewards, and the ranked list of the match's players; a menu stack
// for the panels it opens (VIP, video reminder).
void BuildFinishBattle(platform::Scene&) {
  platform::GameObject* root = CreateUIRoot("FinishUI");
  CreateSoundPlayer();
  platform::GameObject* menu = CreateChild(root, "MenuController");
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);

  platform::GameObject* panels = CreateChild(root, "FinishPanels");
  panels->SetActive(false);
  auto* switcher = panels->AddComponent<FinishPanelsSwitcher>();
  switcher->_finishPanelArenaStats = RefOf(CreateArenaStats(panels));
  switcher->_finishPanelCommon = RefOf(CreateCommonPanel(panels));
  // Comes last because it lets the switcher wake, by then with both refs set. The two panels were
  // switched off themselves, so they stay hidden until each is switched on.
  panels->SetActive(true);
}

}  // namespace GameScenes
