// The resource strip of the battle-royale HUD: gains fade out after their time, a cost stays
// while the player builds and is rebuilt only when it or the amounts held change, and the
// height warning holds the cost back until it is hidden.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalVariables.h"
#include "match/BaseMatchController.h"
#include "match/BattleController.h"
#include "match/MatchResult.h"
#include "match/battleroyale/GainedResources.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "tests/support/CleanRun.h"
#include "ui/Inventory.h"

namespace {

using Kind = BattleRoyaleResources::ResType;
using State = GainedResources::State;

// Smallest concrete match controller: an empty panel path and a fixed Draw are enough here, since
// the strip's tests need just a controller that is flagged active.
class RunningMatch : public BaseMatchController {
 public:
  std::string PanelPath() const override { return ""; }
  MatchResult GetMatchResult() override { return MatchResult::Draw; }
};

// Builds the strip by hand from a widget, a label, a grid and an entry template, then reads back
// what it lists through Entries(). The cost tests also need a running match and an inventory mode,
// which BattleRuns and Building supply.
class GainedResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = platform::GameObject::Create("Gained");
    strip = root->AddComponent<GainedResources>();
    strip->mainWidget = platform::Ref<platform::UIWidget>(root->AddComponent<platform::UISprite>());
    auto* info = platform::GameObject::Create("Info");
    strip->infoLabel = platform::Ref<platform::UILabel>(info->AddComponent<platform::UILabel>());
    auto* gridObject = platform::GameObject::Create("Grid");
    strip->grid = platform::Ref<platform::UIGrid>(gridObject->AddComponent<platform::UIGrid>());
    auto* block = platform::GameObject::Create("Block");
    block->AddComponent<platform::UISprite>();
    auto* text = platform::GameObject::Create("Text");
    text->AddComponent<platform::UILabel>();
    // The label has to be child 0 of the block, because EntryText reads the text of an entry from
    // its first child.
    text->GetTransform().SetParent(&block->GetTransform());
    block->SetActive(false);
    strip->resBlock = platform::Ref<platform::GameObject>(block);
    // The first frame runs only after every reference is set, so start-up code of the strip finds
    // them all in place.
    world.Step();
  }
  // Relies on an entry having the template's shape: sprite on the object itself, label on its
  // first child. A missing index makes at() throw instead of reading past the list.
  std::string EntryText(size_t i) const {
    return strip->Entries().at(i)->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::UILabel>()->Text();
  }
  std::string EntryPicture(size_t i) const {
    return strip->Entries().at(i)->GetComponent<platform::UISprite>()->spriteName;
  }
  static void BattleRuns() {
    auto* match = platform::GameObject::Create("Battle")->AddComponent<RunningMatch>();
    match->IsActive = true;
    BattleController::SetControllerForTests(match);
  }
  // The inventory is created on the first call only; later calls switch the mode of that same
  // instance, which is how a test leaves build mode halfway.
  void Building(bool on) {
    if (!Inventory::Instance()) platform::GameObject::Create("Slots")->AddComponent<Inventory>();
    Inventory::Instance()->currentMode = on ? Inventory::Type::Build : Inventory::Type::Weapon;
  }

  platform::TestWorld world;
  GainedResources* strip = nullptr;
};

TEST_F(GainedResourcesTest, AGainListsTheNonZeroKindsAndFadesOut) {
  // STEEL with 0 gets no entry, so METEOR is entry 0 and its text carries a plus sign: "+3".
  strip->GainResources({{Kind::STEEL, 0}, {Kind::METEOR, 3}});
  ASSERT_EQ(strip->Entries().size(), 1u);
  EXPECT_EQ(EntryText(0), "+3");
  EXPECT_EQ(EntryPicture(0), "BuildElements/BattleRoyale/res_5");
  world.RunFor(1.5);
  EXPECT_EQ(strip->Entries().size(), 1u) << "shown for its time first";
  // 4.5 s after the gain the entry is gone and the state is back at NONE.
  world.RunFor(3.0);
  EXPECT_TRUE(strip->Entries().empty());
  EXPECT_EQ(strip->state, State::NONE);

  // A gain of nothing but zeros lists no entry, yet the state must still return to NONE by itself.
  strip->GainResources({{Kind::STEEL, 0}});
  EXPECT_TRUE(strip->Entries().empty());
  world.RunFor(5.0);
  EXPECT_EQ(strip->state, State::NONE) << "an empty gain fades too";
}

TEST_F(GainedResourcesTest, ACostIsRebuiltOnlyWhenItOrTheAmountsHeldChange) {
  Building(true);
  BattleRuns();
  // One STEEL is held against a cost of 2, so the text reads cost first and held amount in
  // brackets, "2 (1)", behind a red colour tag.
  BattleRoyaleCraftState::Resource().AddResByResType(Kind::STEEL, 1);
  const GainedResources::ResMap cost{{Kind::STEEL, 2}};
  strip->CostBuilding(cost, true);
  ASSERT_EQ(strip->Entries().size(), 1u);
  EXPECT_EQ(EntryText(0), "[ff0000]2 (1)");
  EXPECT_EQ(EntryPicture(0), GainedResources::COST_PICTURE);
  // The object's address serves as the mark: the same pointer after a second equal call means that
  // the entry was kept.
  platform::GameObject* first = strip->Entries().front();
  strip->CostBuilding(cost, true);
  EXPECT_EQ(strip->Entries().front(), first) << "unchanged: not rebuilt";

  // The cost stays 2 while the amount held goes from 1 to 2. That alone has to refresh the text,
  // now without the tag as the flag is false.
  BattleRoyaleCraftState::Resource().AddResByResType(Kind::STEEL, 1);
  strip->CostBuilding(cost, false);
  EXPECT_EQ(EntryText(0), "2 (2)") << "the amount held is shown anew";
  world.RunFor(1.0);
  EXPECT_EQ(strip->Entries().size(), 1u) << "kept while building";

  // Leaving build mode is what clears a cost; no call on the strip is made, just a tenth of a
  // second of frames.
  Building(false);
  world.RunFor(0.1);
  EXPECT_TRUE(strip->Entries().empty());
  EXPECT_EQ(strip->state, State::NONE);
}

TEST_F(GainedResourcesTest, TheHeightWarningHoldsTheCostBack) {
  Building(true);
  BattleRuns();
  strip->ShowMessageHigh();
  EXPECT_EQ(strip->state, State::MESSAGE);
  // Battle and build mode are both set, so the state MESSAGE is the one thing that keeps this cost
  // from being listed.
  strip->CostBuilding({{Kind::GLASS, 1}}, false);
  EXPECT_TRUE(strip->Entries().empty());
  strip->HideMessageHigh();
  // The cost is given again after the warning is hidden; the test does not count on the earlier
  // one being remembered.
  strip->CostBuilding({{Kind::GLASS, 1}}, false);
  EXPECT_EQ(strip->Entries().size(), 1u);
}

}  // namespace
