// The battle-royale craft menu and the HUD's quick-craft buttons: the craft requirements of
// the details pane (the previous rank, at most six costs, and a craft button that needs every
// cost and a print), blinking cells and what quick-craft offers, crafting only after landing,
// the tabs and cells, closing on the own death, and the garage upgrade with its buy pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "builder/SoundPlayer.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "match/BaseMatchController.h"
#include "match/BattleController.h"
#include "match/BattleRoyalePanel.h"
#include "match/BlueprintController.h"
#include "match/CraftPanel.h"
#include "match/CraftPanelDetails.h"
#include "match/FastUpgradeButton.h"
#include "match/MatchResult.h"
#include "match/VisualItem.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleItem.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "rooms/PlayerManager_2.h"
#include "server/storage.h"
#include "tasks/SoftTaskController.h"
#include "tests/support/CleanRun.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"

namespace {

using BattleRoyale::CraftPanel;
using BattleRoyale::CraftPanelDetails;
using BattleRoyale::Item;
using BattleRoyale::VisualItem;
using Kind = BattleRoyaleResources::ResType;

// Slot 1: three ranks; slot 2: one gun with seven costs; slot 4: the start weapon; one helmet.
constexpr const char* Document = R"(@BR_Guns BR_Gun_A
Slot=1
Rank=1
BRPrintForOpen=10
BRPrintForLevel=10
|20
res1=2
@BR_Guns BR_Gun_B
Slot=1
Rank=2
BRPrintForOpen=10
BRPrintForLevel=10
res2=1
@BR_Guns BR_Gun_C
Slot=1
Rank=3
BRPrintForOpen=10
BRPrintForLevel=10
res2=1
@BR_Guns BR_Gun_Seven
Slot=2
Rank=1
BRPrintForOpen=10
BRPrintForLevel=10
res1=1
res2=1
res3=1
res4=1
res5=1
res6=1
res7=1
@BR_Guns BR_Weapon_82
Slot=4
Rank=1
BRPrintForOpen=10
BRPrintForLevel=10
res1=1
@BR_Armor BR_Head_A
Type=Head
Rank=1
BRPrintForOpen=10
BRPrintForLevel=10
res1=1
)";

// Reports a draw and names no panel; the craft menu tests only need a match that counts as active.
class RunningMatch : public BaseMatchController {
 public:
  std::string PanelPath() const override { return ""; }
  MatchResult GetMatchResult() override { return MatchResult::Draw; }
};

// Loads a small blueprint catalog, an own player and a menu controller. A test that calls
// BattleRuns() sees the menu as in a match, and the last test loads the garage scene instead.
// Items and resources are changed directly, so the menu shows the change only after a refresh.
class CraftPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(Document)));
    // The expected texts below are built from these patterns: "4 of 10" from 1206, "6 more" from
    // 1207 and "Lv 2" from 0103.
    ASSERT_TRUE(platform::Localization::RegisterBuiltIn("KEY,English\n1206,{0} of {1}\n1207,{0} more\n0103,Lv\n"));
    platform::GameObject* avatar = platform::GameObject::Create("Player");
    auto* manager = avatar->AddComponent<PlayerManager_2>();
    GlobalVariables::myPlayer = avatar;
    // The own player is registered twice, as an object and as its manager, because the two are
    // stored separately.
    GlobalVariables::SetMyPlayerManager(manager);
    platform::GameObject* menu = platform::GameObject::Create("MenuController");
    platform::GameObject* container = platform::GameObject::Create(MenuController::ContainerName);
    container->GetTransform().SetParent(&menu->GetTransform(), false);
    menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);
    world.Step();
  }

  static void BattleRuns() {
    auto* match = platform::GameObject::Create("Battle")->AddComponent<RunningMatch>();
    match->IsActive = true;
    BattleController::SetControllerForTests(match);
  }
  // The landing state is static, so it is shared by everything that asks whether crafting is
  // allowed yet.
  static void Landed() {
    BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
  }
  // Opens the menu through its event, as the game does. The returned reference is good only while
  // the menu is open, since closing destroys the panel.
  CraftPanel& Open() {
    MenuEvents::OpenMenuEvent(MenuType::BattleRoyaleCraft);
    world.Step();  // started: the first tab fills the grid
    EXPECT_TRUE(CraftPanel::Instance());
    return *CraftPanel::Instance();
  }
  // Slot and rank count from zero here but from one in the catalog: Slot=2 with Rank=1 is cell 1,
  // 0. A missing cell is recorded as a failure and the first cell is returned, so the caller still
  // has a valid reference.
  static VisualItem& Cell(CraftPanel& panel, int slot, int rank) {
    for (const auto& cell : panel.AllItems()) {
      if (cell->indexRow == slot && cell->indexColumn == rank) return *cell;
    }
    ADD_FAILURE() << "no cell " << slot << "/" << rank;
    return *panel.AllItems().front();
  }
  static CraftPanelDetails& Details() { return *CraftPanelDetails::instance; }
  static std::string Label(const CraftPanelDetails::ResourceBlock& block) { return block.label->Text(); }
  static std::string Icon(const CraftPanelDetails::ResourceBlock& block) { return block.icon->textureName; }
  // Gives the live item and not a copy, so setting its level, prints or created flag changes what
  // the menu and the quick-craft buttons see.
  static Item& ItemOf(const char* key) { return *BlueprintController::Instance().FindByName(key); }
  static BattleRoyaleResources& Held() { return BattleRoyaleCraftState::Resource(); }
  // Counts over everything played so far, so a test compares totals, not the sounds of the last
  // action.
  static int AmmoSounds() {
    const auto& played = SoundPlayer::Played();
    return static_cast<int>(std::count(played.begin(), played.end(), Sound::Track::Ammo));
  }
  // False for an object that is missing as well as for one that is hidden.
  static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveSelf(); }

  platform::TestWorld world;
};

TEST_F(CraftPanelTest, TheRequirementsListThePreviousRankAndAtMostSixCostsAndTheButtonNeedsThemAll) {
  BattleRuns();
  CraftPanel& panel = Open();
  ASSERT_EQ(Details().resources.size(), 9u) << "more blocks than six costs";
  Cell(panel, 1, 0).OnClick();  // the gun with seven costs
  EXPECT_EQ(Details().CurrentItem(), &ItemOf("BR_Gun_Seven"));
  EXPECT_TRUE(Shown(Details().padInBattle));

  const auto& blocks = Details().resources;
  EXPECT_EQ(Label(blocks[0]), "-/-") << "rank 0 needs no previous rank";
  EXPECT_EQ(Icon(blocks[0]), "");
  EXPECT_TRUE(blocks[0].ready);
  // Block 0 is kept for the previous rank, so cost number i stands in block i, and nothing is held
  // yet.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Label(blocks[i]), "0/1") << i;
    EXPECT_EQ(Icon(blocks[i]), "BuildElements/BattleRoyale/res_" + std::to_string(i)) << i;
  }
  // The two unused blocks are blank and count as ready, so on their own they would not hold the
  // button back.
  for (int i = 7; i <= 8; ++i) {
    EXPECT_EQ(Label(blocks[i]), "") << "the seventh cost is not listed";
    EXPECT_TRUE(blocks[i].ready) << i;
  }
  EXPECT_FALSE(Details().CreateButtonEnabled());

  // The kinds count from zero while the catalog's costs count from one: kinds 0 to 5 cover res1 to
  // res6 and leave res7 open.
  for (int kind = 0; kind < 6; ++kind) Held().SetAmount(static_cast<Kind>(kind), 1);
  // Amounts set directly do not reach the pane, so the item has to be set up again before its
  // labels and button are read.
  Details().SetupDetails(ItemOf("BR_Gun_Seven"));
  EXPECT_EQ(Label(blocks[6]), "1/1");
  // Every listed block is ready at this point, yet the button stays off. It is judged by the full
  // price and not by the blocks shown.
  EXPECT_FALSE(Details().CreateButtonEnabled()) << "the unlisted seventh cost is not covered";
  EXPECT_FALSE(Details().createButtonCollider->IsEnabled());
  Held().SetAmount(Kind::STEAM, 1);
  Details().SetupDetails(ItemOf("BR_Gun_Seven"));
  EXPECT_TRUE(Details().CreateButtonEnabled());
  EXPECT_TRUE(Details().createButtonCollider->IsEnabled());

  // A higher rank names the rank below it.
  Item& second = ItemOf("BR_Gun_B");
  // Level, print and glass are all provided, which leaves the missing previous rank as the one
  // thing that can disable the button.
  second.level = 1;
  second.prints = 1;
  Held().SetAmount(Kind::GLASS, 1);
  Details().SetupDetails(second);
  EXPECT_EQ(Label(blocks[0]), "0/1");
  EXPECT_EQ(Icon(blocks[0]), "weapon_icons/BR_Gun_A");
  EXPECT_FALSE(Details().CreateButtonEnabled());
  ItemOf("BR_Gun_A").created = true;
  Details().SetupDetails(second);
  EXPECT_EQ(Label(blocks[0]), "1/1");
  EXPECT_TRUE(Details().CreateButtonEnabled());
}

TEST_F(CraftPanelTest, ACoveredItemWithNoPrintsBlinksAndIsQuickCraftedButItsMenuButtonStaysDisabled) {
  BattleRuns();
  Landed();
  Item& gun = ItemOf("BR_Gun_A");
  // The price of 2 steel is covered but there is no print. Blinking and quick-craft ignore the
  // print, while the menu's craft button asks for one.
  gun.prints = 0;
  Held().SetAmount(Kind::STEEL, 2);
  CraftPanel& panel = Open();
  EXPECT_TRUE(Cell(panel, 0, 0).Blinking());
  EXPECT_FALSE(Cell(panel, 0, 1).Blinking()) << "the rank below is not created";

  Cell(panel, 0, 0).OnClick();
  EXPECT_FALSE(Details().CreateButtonEnabled()) << "the menu asks for a print";

  auto* button = platform::GameObject::Create("Quick")->AddComponent<FastUpgradeButton>();
  // The button works out its state only in Refresh, so it is called by hand for this button, which
  // no panel owns.
  button->Refresh();
  EXPECT_EQ(button->GetState(), FastUpgradeButton::State::READY);
  EXPECT_EQ(button->MyItem(), &gun);
  EXPECT_TRUE(button->objectButton->ActiveSelf());
  EXPECT_EQ(button->textureItem->textureName, "weapon_icons/BR_Gun_A");

  gun.prints = 1;
  Details().SetupDetails(gun);
  EXPECT_TRUE(Details().CreateButtonEnabled());
}

TEST_F(CraftPanelTest, QuickCraftOffersTheLowestRankWhoseRankBelowIsCreatedAndCraftsIt) {
  BattleRuns();
  Landed();
  auto* hud = platform::GameObject::Create("BattleRoyaleUI")->AddComponent<BattleRoyalePanel>();
  ASSERT_EQ(hud->FastUpgrades.size(), 9u) << "five weapon slots and four armor slots";
  FastUpgradeButton& button = *hud->FastUpgrades[0];
  Item& second = ItemOf("BR_Gun_B");
  second.level = 1;
  // The glass would pay for the second rank, but the first is neither created nor covered, so the
  // slot has nothing to offer.
  Held().SetAmount(Kind::GLASS, 1);  // the second rank is covered, the first is not
  hud->CheckFastUpgrades();
  EXPECT_EQ(button.GetState(), FastUpgradeButton::State::DISABLED);
  EXPECT_FALSE(button.objectButton->ActiveSelf());
  button.OnClick();
  EXPECT_FALSE(second.created) << "a disabled button does nothing";
  EXPECT_EQ(AmmoSounds(), 0);

  Held().SetAmount(Kind::STEEL, 2);  // no refresh yet: the state changes only in Refresh
  EXPECT_EQ(button.GetState(), FastUpgradeButton::State::DISABLED);
  hud->CheckFastUpgrades();
  ASSERT_EQ(button.MyItem(), &ItemOf("BR_Gun_A"));
  // Crafts the first rank for its 2 steel. The glass is untouched, so the refresh that follows can
  // offer the second rank at once.
  button.OnClick();
  EXPECT_TRUE(ItemOf("BR_Gun_A").created);
  EXPECT_EQ(Held().GetAmount(Kind::STEEL), 0) << "spent";
  EXPECT_EQ(AmmoSounds(), 1);
  EXPECT_EQ(button.MyItem(), &second) << "every button was refreshed after the craft";

  ItemOf("BR_Gun_C").level = 1;
  // This sets the amount and does not add to it: exactly one glass is held. The second rank uses
  // it up, so the third, which also costs one, is not offered.
  Held().SetAmount(Kind::GLASS, 1);
  button.OnClick();
  EXPECT_TRUE(second.created);
  EXPECT_EQ(button.GetState(), FastUpgradeButton::State::DISABLED)
      << "the third rank has no glass left after the second took it";
}

TEST_F(CraftPanelTest, CraftingBeforeLandingPlaysTheBounceButGivesAndSpendsNothing) {
  BattleRuns();
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::FLY_FREE;
  Held().SetAmount(Kind::STEEL, 2);
  CraftPanel& panel = Open();
  Cell(panel, 0, 0).OnClick();
  // The button looks usable before landing as well; the refusal comes only when it is clicked.
  ASSERT_TRUE(Details().CreateButtonEnabled());
  panel.OnCreateItemClick();
  EXPECT_FALSE(ItemOf("BR_Gun_A").created);
  EXPECT_EQ(Held().GetAmount(Kind::STEEL), 2);
  // The refused click still plays its sound once, while the item and the steel stay as they were.
  EXPECT_EQ(AmmoSounds(), 1);

  Landed();
  panel.OnCreateItemClick();
  EXPECT_TRUE(ItemOf("BR_Gun_A").created);
  EXPECT_EQ(Held().GetAmount(Kind::STEEL), 0);
  EXPECT_FALSE(Shown(Details().padInBattle)) << "a created item shows its figures";
  EXPECT_TRUE(Shown(Details().padStats));
}

TEST_F(CraftPanelTest, TabsAndCellsShowWhatTheItemsAllow) {
  BattleRuns();
  // Creating ranks 1 and 3 but not 2 gives both kinds of outdated item at once: one that was
  // created and one that is still shut.
  ItemOf("BR_Gun_A").created = true;
  ItemOf("BR_Gun_C").created = true;  // picked up: the ranks below are outdated
  // Read back at the end of the test on the resources tab, where index 8 shows res_9.
  Held().SetAmount(Kind::PLASTIC, 4);
  CraftPanel& panel = Open();
  EXPECT_FALSE(panel._printShopTab->ActiveSelf()) << "outside the garage";
  EXPECT_FALSE(panel._royaleChestTab->ActiveSelf());
  EXPECT_TRUE(panel._fifthBlock->ActiveSelf());

  VisualItem& outdated = Cell(panel, 0, 0);
  EXPECT_FALSE(outdated.labelLevel->GetGameObject().ActiveSelf());
  EXPECT_EQ(outdated.texture->color, outdated.colorLocked);
  VisualItem& outdatedShut = Cell(panel, 0, 1);  // shut, but a higher rank is created
  EXPECT_FALSE(outdatedShut.LockMark()) << "an outdated item carries no lock";
  EXPECT_FALSE(outdatedShut.labelLevel->GetGameObject().ActiveSelf());
  VisualItem& shut = Cell(panel, 1, 0);
  EXPECT_FALSE(shut.LockMark());
  // Taking away level and prints shuts the item. No rank above it is created, so unlike the
  // outdated one it shows the lock.
  ItemOf("BR_Gun_Seven").level = 0;
  ItemOf("BR_Gun_Seven").prints = 0;
  panel.UpdatePanel(false);
  EXPECT_TRUE(shut.LockMark()) << "a shut item that is not outdated is locked";
  EXPECT_FALSE(shut.labelLevel->GetGameObject().ActiveSelf());

  // The start weapon shows its figures and no craft pad, although the test never marked it as
  // created.
  Cell(panel, 3, 0).OnClick();  // the start weapon
  EXPECT_FALSE(Shown(Details().padInBattle));
  EXPECT_TRUE(Shown(Details().padStats));

  // The second tab fills the grid with armor, so cell 0, 0 now means the helmet and is looked up
  // again.
  panel.OnTabClick(1);
  EXPECT_EQ(panel.state, CraftPanel::State::ARMORS);
  EXPECT_FALSE(panel._fifthBlock->ActiveSelf());
  EXPECT_EQ(Cell(panel, 0, 0).DataItem(), &ItemOf("BR_Head_A"));

  // Opens the helmet's craft pad first, so that the next tab has something to close.
  Cell(panel, 0, 0).OnClick();
  ASSERT_TRUE(Shown(Details().padInBattle));
  panel.OnTabClick(2);
  EXPECT_EQ(panel.state, CraftPanel::State::RESOURCES);
  for (const auto& pad : Details().GetPads()) EXPECT_FALSE(Shown(pad));
  EXPECT_EQ(Details().labelTitle->Text(), "");
  EXPECT_EQ(panel._resources[8].label->Text(), "4");
  EXPECT_EQ(panel._resources[8].icon->textureName, "BuildElements/BattleRoyale/res_9");
}

TEST_F(CraftPanelTest, TheOwnDeathClosesTheMenuAndClosingRefreshesTheQuickCraftButtons) {
  BattleRuns();
  Landed();
  auto* hud = platform::GameObject::Create("BattleRoyaleUI")->AddComponent<BattleRoyalePanel>();
  Open();
  world.Step();
  // The steel is enough for the first gun, but the button still shows its old state. Only the
  // refresh made on closing can turn it ready.
  Held().SetAmount(Kind::STEEL, 2);  // set without a refresh
  ASSERT_EQ(hud->FastUpgrades[0]->GetState(), FastUpgradeButton::State::DISABLED);
  Events::OnMyPlayerDeath();
  // Checked before any frame runs: the buttons are refreshed within the event itself, while the
  // panel takes some frames to go away.
  EXPECT_EQ(hud->FastUpgrades[0]->GetState(), FastUpgradeButton::State::READY);
  world.Step(3);
  EXPECT_FALSE(CraftPanel::Instance()) << "closed and destroyed";
}

TEST_F(CraftPanelTest, AGarageUpgradeSpendsPricesAndShortPrintsOpenTheBuyPad) {
  // The garage is recognised by its scene, so an empty scene under that name is enough; a new menu
  // controller is then created inside it.
  platform::SceneManager::RegisterScene(storage::Scene::GARAGE_PLAYER, 1, [](platform::Scene&) {});
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world.Step();
  platform::GameObject* menu = platform::GameObject::Create("MenuController");
  menu->AddComponent<MenuController>();
  Item& gun = ItemOf("BR_Gun_A");  // level 1, price 10 to level 2
  // Four prints against a price of 10: the item can be viewed but not upgraded.
  gun.prints = 4;
  CraftPanel& panel = Open();
  EXPECT_TRUE(panel._printShopTab->ActiveSelf()) << "in the garage";
  EXPECT_FALSE(Cell(panel, 0, 0).Blinking());
  Cell(panel, 0, 0).OnClick();
  ASSERT_TRUE(Shown(Details().padGarageHavePrints));
  EXPECT_EQ(Details().labelPrintsCount->Text(), "4 of 10");

  // Being 10 - 4 = 6 prints short, the click upgrades nothing and swaps the figures for the buy
  // pad.
  panel.OnUpgradeItemClick();
  EXPECT_TRUE(Shown(Details().padBuyOne));
  EXPECT_FALSE(Shown(Details().padStats));
  EXPECT_EQ(Details().labelYouNeedPrints->Text(), "6 more");
  EXPECT_EQ(gun.level, 1);

  // Twelve prints cover the price and leave 2, so the upgrade is seen to subtract the price and
  // not to clear the count.
  gun.prints = 12;
  panel.UpdatePanel(false);
  EXPECT_TRUE(Cell(panel, 0, 0).Blinking());
  panel.OnUpgradeItemClick();
  EXPECT_EQ(gun.level, 2);
  EXPECT_EQ(gun.prints, 2);
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::BattleRoyale_UpgradeBluePrint).amount, 2);
  // Looks into the stored text to show that the upgrade was saved and not only changed in memory.
  EXPECT_NE(platform::Storage::Protected().GetString(BlueprintController::PREFS).find(R"("level":2,"prints":2)"),
            std::string::npos);
  EXPECT_EQ(Details().labelPrintsCount->Text(), "2 of 20") << "the details show the next price";
  EXPECT_EQ(Cell(panel, 0, 0).labelLevel->Text(), "Lv 2");
}

}  // namespace
