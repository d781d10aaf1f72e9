// Building during a battle-royale match: the grid snap of the preview, the hit points factor
// of crafted-map rooms, and a block chosen through a build slot of the slot bar, placed by the
// fire control for its wood, and broken by hits; the battle-royale HUD's resource strip telling
// why a block cannot be placed, and the first block ending the build hint.
#include <gtest/gtest.h>

#include <string>

#include "../rooms/OfflineAvatarFixture.h"
#include "builder/BlocksParamsData.h"
#include "builder/DontBuildHere.h"
#include "core/GlobalVariables.h"
#include "match/BaseMatchController.h"
#include "match/BattleController.h"
#include "match/MatchResult.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/GainedResources.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "match/build/BuildInGameController.h"
#include "match/build/BuildInGameDamage.h"
#include "match/build/BuildInGameElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "rooms/CustomMapObjectInstantiator.h"
#include "rooms/SceneObjectInstantiater.h"
#include "scenes/GameScenes.h"
#include "ui/Inventory.h"
#include "ui/InventorySlotForBuild.h"

namespace {

using Wood = BattleRoyaleResources::ResType;

// Halfway values go to the even neighbour, not upwards: 2.5 becomes 2 while 3.5 becomes 4. SnapYaw
// shows the same tie rule in quarter turns: 45 is half a turn step and falls to 0, 135 is one and
// a half and goes to 180. Negative angles come back as positive ones, so -90 reads 270.
TEST(BuildInGameSnap, ThePreviewStandsOnTheGridWithTheHalfCellAcrossItsFacing) {
  EXPECT_EQ(BuildInGameElement::roundPrecisionWithOffset(2.5f, 1.0f, 0.0f), 2.0f) << "halves to the even neighbour";
  EXPECT_EQ(BuildInGameElement::roundPrecisionWithOffset(3.5f, 1.0f, 0.0f), 4.0f);
  EXPECT_EQ(BuildInGameElement::SnapYaw(45.0f), 0.0f);
  EXPECT_EQ(BuildInGameElement::SnapYaw(135.0f), 180.0f);
  EXPECT_EQ(BuildInGameElement::SnapYaw(-90.0f), 270.0f);

  auto* element = platform::GameObject::Create("BuildInGameElement_19")->AddComponent<BuildInGameElement>();
  element->heightOffset = 0.25f;
  const glm::vec3 point(2.3f, 0.4f, 5.6f);
  // At yaw 0 the half-cell offset lies on x, so 2.3 snaps to 2.5 while z goes to the whole number
  // 6. The expected height equals heightOffset alone; the point's own 0.4 has dropped out.
  EXPECT_EQ(element->SnapPosition(point, 0.0f), glm::vec3(2.5f, 0.25f, 6.0f));
  // A quarter turn swaps the two axes: x now snaps to the whole number 2 and z takes the half
  // cell, 5.6 becoming 5.5.
  EXPECT_EQ(element->SnapPosition(point, 90.0f), glm::vec3(2.0f, 0.25f, 5.5f));
  // The height limit is inclusive: exactly 180 may still be built on, and a hundredth above it may
  // not.
  element->GetTransform().SetPosition({0.0f, 180.0f, 0.0f});
  EXPECT_TRUE(element->IsNotSoHigh());
  element->GetTransform().SetPosition({0.0f, 180.01f, 0.0f});
  EXPECT_FALSE(element->IsNotSoHigh());
}

TEST(BuildInGameHitPoints, TheCraftedRoomsFactorIsTheTiersEntryOrTheLastOne) {
  EXPECT_EQ(BuildInGameDamage::HpBoost("1,2,3", 1), 2.0f) << "indexed by the tier number itself";
  // Tier 3 lies past the end of a two-entry list, so the last entry answers. The blank after the
  // comma must not stop the number from being read.
  EXPECT_EQ(BuildInGameDamage::HpBoost("1, 2.5", 3), 2.5f) << "a short list lends its last entry";
  // An empty list gives the neutral factor 1, which leaves the hit points as they are.
  EXPECT_EQ(BuildInGameDamage::HpBoost("", 2), 1.0f);
  EXPECT_EQ(BuildInGameDamage::HpBoost("1,x", 1), 1.0f) << "an unreadable list changes nothing";
}

class BuildInGameTest : public rooms_test::OfflineAvatarFixture {
 protected:
  // Adds five elements to the flat map's catalog, with ids 19 to 23 for slots 0 to 4. The tests
  // below rely on these figures: slot 1 is element 20, a block costs 5 wood, and it stands 600
  // points of damage.
  std::string Catalog() const override {
    std::string catalog = rooms_test::kFlatMapCatalog;
    for (int slot = 0; slot < 5; ++slot) {
      catalog += "@BuildElements BuildElement_" + std::to_string(19 + slot) + "\nHP=600\nCategory=0\nSlot=" +
                 std::to_string(slot) + "\nWOOD=5\nSet=WOOD\n";
    }
    return catalog;
  }
  void SetUp() override {
    OfflineAvatarFixture::SetUp();
    // The mode and the block templates are set before the avatar is spawned and the first frame
    // runs, so nothing starts under another mode.
    ModeController::SetModeGame(GameMode::Battle_Royale);
    BuildInGameController::RegisterTemplates();
    objects = platform::GameObject::Create("SceneObjects")->AddComponent<SceneObjectInstantiater>();
    // Instance is assigned by hand so that placed blocks land in this object's listSceneObjects,
    // which the tests count.
    SceneObjectInstantiater::Instance = objects;
    controller = platform::GameObject::Create("BuildInGameController")->AddComponent<BuildInGameController>();
    avatar = Spawn();
    // The slot bar's second build slot, as the battle HUD has it.
    platform::GameObject* slotObject = platform::GameObject::Create("Slot");
    slot = slotObject->AddComponent<InventorySlotForBuild>();
    // The index counts from zero, so 1 picks the element declared with Slot=1, id 20.
    slot->_index = 1;
    world.Step();
  }

  // Borrowed pointers, filled afresh by SetUp for each test; the fixture never deletes them.
  PlayerManager_2* avatar = nullptr;
  SceneObjectInstantiater* objects = nullptr;
  BuildInGameController* controller = nullptr;
  InventorySlotForBuild* slot = nullptr;
};

TEST_F(BuildInGameTest, ABuildSlotsBlockIsPlacedForItsWoodAndBreaksUnderHits) {
  EXPECT_EQ(BuildInGameController::GetInGameElement(1).id, 20);
  // No wood has been given yet, so not even the cheapest block, at 5 wood, can be paid.
  EXPECT_FALSE(BuildInGameController::WeCanBuildSomething());
  slot->OnClickItem();
  ASSERT_TRUE(controller->currentElement) << "the slot's element follows the view";
  EXPECT_EQ(controller->currentElement->Name(), "BuildInGameElement_20");
  EXPECT_EQ(Inventory::LastBuildSlot, 1);

  // Without wood the fire control places nothing.
  world.Step(10);
  // The flag stays set after these frames because nothing was placed to use it up. The same shot
  // is what places the block once the wood arrives below.
  GlobalVariables::isFire = true;
  world.Step(2);
  EXPECT_EQ(BuildInGameController::placedBlocks, 0);

  BattleRoyaleCraftState::Resource().AddResByResType(Wood::WOOD, 7);
  EXPECT_TRUE(BuildInGameController::WeCanBuildSomething());
  // Keeps hold of the preview before the frames run: the preview itself becomes the placed block,
  // and currentElement then moves on to a new one.
  platform::Ref<platform::GameObject> preview = controller->currentElement;
  world.Step(2);
  ASSERT_EQ(BuildInGameController::placedBlocks, 1);
  EXPECT_FALSE(GlobalVariables::isFire) << "the shot that placed it is spent";
  // The 7 wood pays for one block at 5 and leaves 2, too little for a second.
  EXPECT_EQ(BattleRoyaleCraftState::Resource().GetAmount(Wood::WOOD), 2);
  ASSERT_TRUE(preview);
  auto* block = preview->GetComponent<BuildInGameElement>();
  EXPECT_TRUE(block->setuped);
  // Only the placed block is listed; the new preview, though made from the same element, is not
  // counted.
  EXPECT_EQ(objects->listSceneObjects.size(), 1u) << "a networked scene object";
  EXPECT_NE(controller->currentElement.Get(), preview.Get()) << "a new preview of the same element";
  const glm::vec3 at = preview->GetTransform().Position();
  EXPECT_GT(at.z, 0.0f) << "in front of the avatar";
  world.Step(30);
  EXPECT_EQ(preview->GetTransform().LocalScale(), glm::vec3(1.0f)) << "grown out of nothing";

  // Hits break it at its game-data hit points.
  auto* damage = preview->GetComponentInChildren<BuildInGameDamage>();
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->life, 600.0f);
  platform::RaycastHit hit = platform::RaycastHit::AtPoint(at);
  // The first hit leaves 600 - 350 = 250 points, so the block still stands. The second brings the
  // total to 700 and breaks it.
  damage->TakeDamage(350.0f, VirtualPlayer(), hit, "Gun");
  EXPECT_FALSE(damage->Dead());
  damage->TakeDamage(350.0f, VirtualPlayer(), hit, "Gun");
  EXPECT_TRUE(damage->Dead());
  EXPECT_EQ(BuildInGameController::brokenBlocks, 1);

  // Leaving build mode takes the preview away.
  platform::Ref<platform::GameObject> next = controller->currentElement;
  // Raises the event directly instead of going through the slot bar. The reference taken just
  // above turns false once the preview is destroyed, which the frame below allows for.
  Inventory::onBuildModeLeft();
  world.Step();
  EXPECT_FALSE(next);
}

// A match with no panel that always ends in a draw; the HUD test needs it only as the active
// controller.
class RunningMatch : public BaseMatchController {
 public:
  std::string PanelPath() const override { return ""; }
  MatchResult GetMatchResult() override { return MatchResult::Draw; }
};

TEST_F(BuildInGameTest, TheHudStripShowsTheCostAndWarningsAndTheFirstBlockEndsTheBuildHint) {
  auto* match = platform::GameObject::Create("Battle")->AddComponent<RunningMatch>();
  match->IsActive = true;
  BattleController::SetControllerForTests(match);
  if (!Inventory::Instance()) platform::GameObject::Create("Slots")->AddComponent<Inventory>();
  Inventory::Instance()->currentMode = Inventory::Type::Build;
  GameScenes::RegisterBattleRoyalePanel();
  ASSERT_NE(platform::Resources::Instantiate("UI/Battle/BattleRoyaleUI"), nullptr);
  world.Step();
  GainedResources* strip = GainedResources::instance.Get();
  ASSERT_NE(strip, nullptr) << "the battle-royale HUD carries the strip";
  // Returns the label of the single cost entry. With any other number of entries it returns the
  // count as text, so a failed comparison shows what went wrong instead of reading past the list.
  const auto entryText = [&] {
    const std::vector<platform::GameObject*> entries = strip->Entries();
    return entries.size() == 1 ? entries[0]->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::UILabel>()->Text()
                               : std::string("entries: ") + std::to_string(entries.size());
  };
  // A hidden label counts as no warning, whatever text it still holds, so an empty string covers
  // the hidden case.
  const auto warning = [&] {
    const platform::UILabel* info = strip->infoLabel.Get();
    return info->GetGameObject().ActiveSelf() ? info->Text() : std::string();
  };
  // The hint has to be active at the start, otherwise the check after the first block would prove
  // nothing.
  ASSERT_TRUE(BattleRoyaleController::BuildTutorialActive());

  slot->OnClickItem();
  world.Step(3);
  EXPECT_EQ(strip->state, GainedResources::State::RED);
  EXPECT_EQ(entryText(), "[ff0000]5 (0)") << "the slot's cost against the wood held";
  EXPECT_EQ(warning(), std::string(GainedResources::RED) + platform::Localization::Get("1052"));

  BattleRoyaleCraftState::Resource().AddResByResType(Wood::WOOD, 7);
  world.Step(2);
  EXPECT_EQ(strip->state, GainedResources::State::WHITE);
  EXPECT_EQ(entryText(), "5 (7)");
  EXPECT_EQ(warning(), "");

  // Too high up, the height warning holds the cost back and nothing is placed.
  avatar->GetTransform().SetPosition({0.0f, 200.0f, 0.0f});
  world.Step();
  EXPECT_EQ(strip->state, GainedResources::State::MESSAGE);
  EXPECT_EQ(warning(), std::string(GainedResources::RED) + platform::Localization::Get("1053"));
  GlobalVariables::isFire = true;
  // The avatar is put back at 200 for the frame that carries the shot, so any movement in the
  // frame before cannot bring the preview under the limit of 180.
  avatar->GetTransform().SetPosition({0.0f, 200.0f, 0.0f});
  world.Step();
  EXPECT_EQ(BuildInGameController::placedBlocks, 0);
  avatar->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  // The shot was never spent up there, so it places the block once the avatar is down. With 2 wood
  // left afterwards no second block can follow, which keeps the count at 1.
  world.Step(30);
  EXPECT_NE(strip->state, GainedResources::State::MESSAGE);

  ASSERT_EQ(BuildInGameController::placedBlocks, 1);
  EXPECT_FALSE(BattleRoyaleController::BuildTutorialActive()) << "the first block ends the hint";
  platform::GameObject* placed = objects->listSceneObjects.begin()->second._SOGO.Get();
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed->GetComponent<platform::AudioSource>(), nullptr) << "the build sound plays at the block";
}

TEST_F(BuildInGameTest, NothingIsPlacedInsideANoBuildVolume) {
  platform::GameObject* volume = platform::GameObject::Create("NoBuild");
  // A trigger marks the volume without being a solid obstacle, and its box around the origin
  // covers the place where the preview stands.
  volume->AddComponent<platform::BoxCollider>(glm::vec3(8.0f), glm::vec3(0.0f))->SetIsTrigger(true);
  volume->AddComponent<DontBuildHere>();
  // Wood is given first, so a missing price cannot be the reason why nothing is placed.
  BattleRoyaleCraftState::Resource().AddResByResType(Wood::WOOD, 7);
  slot->OnClickItem();
  world.Step(10);
  GlobalVariables::isFire = true;
  world.Step(5);
  EXPECT_EQ(BuildInGameController::placedBlocks, 0) << "the preview stands inside the volume";
  // Only the volume goes away; the fire flag is not set again, so the waiting shot is what places
  // the block.
  platform::Object::Destroy(volume);
  world.Step(5);
  EXPECT_EQ(BuildInGameController::placedBlocks, 1) << "outside it the same shot places it";
}

TEST_F(BuildInGameTest, AnotherClientsBlockBeyondACraftedRoomsLimitIsRefused) {
  auto* objects = platform::GameObject::Create("SceneObjects")->AddComponent<CustomMapObjectInstantiator>();
  // Fills the list up to one free place without making real blocks. Block 2001 takes that place
  // and 2002 meets the full list.
  objects->_listCreatedObjects.resize(CustomMapObjectInstantiator::MAX_CREATED_COUNT - 1);
  // The quaternion's first argument is w, so this is the identity: no rotation.
  const glm::quat still(1.0f, 0.0f, 0.0f, 0.0f);
  objects->CreateOnOthers({0.0f, 0.0f, 0.0f}, still, 19, 2001, SceneObjectInstantiater::TYPEOBJECT::BUILD, std::nullopt);
  objects->CreateOnOthers({2.0f, 0.0f, 0.0f}, still, 19, 2002, SceneObjectInstantiater::TYPEOBJECT::BUILD, std::nullopt);
  EXPECT_EQ(objects->_listCreatedObjects.size(), static_cast<size_t>(CustomMapObjectInstantiator::MAX_CREATED_COUNT));
  EXPECT_TRUE(objects->listSceneObjects.contains(2001));
  EXPECT_FALSE(objects->listSceneObjects.contains(2002)) << "the 481st block is not made";
}

}  // namespace
