// The builder's test walk on foot, through the builder's own buttons: the player stands in
// the map being built, walks, and the walk's end brings the builder back with the map as it was.
#include "tests/builder/BuilderFixture.h"

#include "core/ConfigLoader.h"
#include "core/GlobalVariables.h"
#include "platform/data/Json.h"
#include "platform/input/KeyCode.h"
#include "platform/realtime/SharedRealtime.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/UserMaps.h"
#include "tests/support/UiRead.h"

namespace builder_test {
namespace {

using testsupport::Shown;

using Vantor::Legacy::DidArere::BuildedMapData;
using Vantor::Legacy::DidArere::ProductPosition;

class BuilderWalkTest : public BuilderFixture {
 protected:
  void SetUp() override {
    BuilderFixture::SetUp();
    // The config data is shared static state, so it is filled for each test here and emptied again
    // in TearDown.
    ConfigLoader::ConfigData()["StartXP"] = "100";
  }
  void TearDown() override {
    ConfigLoader::ConfigData().clear();
    BuilderFixture::TearDown();
  }

  // A map of one 2 m block at the map's centre.
  static void StoreBlockAtCentre() {
    BuildedMapData map;
    map.mapName = "Walkway";
    ProductPosition block;
    // Only the id is set, so the block stays at the default position. Id 1 is the 2 m cube, which
    // gives the height of 2 expected of the avatar later.
    block.id = 1;
    map.products = {block};
    map.terrain = map.envir = map.sky = map.material = 1;
    DataTransfer::UserMaps::GetUserMaps(platform::Json::Serialize(map), map);
  }
};

TEST_F(BuilderWalkTest, ThePlayerStandsOnAPlacedBlockWalksOffItAndTheEndReturnsToTheBuilder) {
  StoreBlockAtCentre();
  OpenBuilder();
  // Fetched once before the walk and used again after it, so both checks concern the same camera
  // object.
  platform::GameObject* builderCamera = platform::GameObject::Find("BuilderCamera");
  ASSERT_NE(builderCamera, nullptr);
  // Taken before the walk as the reference for the comparison at the end.
  const BuildedMapData before = BuilderController::Instance->CollectMap();
  ASSERT_EQ(before.products.size(), 1u);

  ASSERT_TRUE(platform::UI::Click("BuilderUI/Building/ButtonTest"));
  // Leaves time for the avatar to be created and come to rest before its height is read.
  world.RunFor(3.0);
  ASSERT_TRUE(GlobalVariables::isWalking);
  ASSERT_TRUE(GlobalVariables::myPlayer) << "the walk creates the own avatar";
  ASSERT_FALSE(ModeController::isOnline);
  EXPECT_FALSE(builderCamera->ActiveSelf()) << "the builder camera is off while walking";
  EXPECT_FALSE(Shown("BuilderUI/Building/ButtonSave")) << "the building parts hide";
  platform::Transform& avatar = GlobalVariables::myPlayer->GetTransform();
  EXPECT_NEAR(avatar.Position().y, 2.0f, 0.15f) << "the avatar stands on the 2 m block";
  // A copy of the position, which stays put while the avatar moves on.
  const glm::vec3 start = avatar.Position();

  // Forward until the avatar has left the block and come down on the ground.
  platform::Input::Feed().PressKey(platform::KeyCode::UpArrow);
  world.RunFor(3.0);
  platform::Input::Feed().ReleaseKey(platform::KeyCode::UpArrow);
  // With the key released, the avatar gets another second to land and stop before it is measured.
  world.RunFor(1.0);
  ASSERT_TRUE(GlobalVariables::myPlayer);
  // The position is read through myPlayer again, just checked, and not through the earlier
  // reference, which would dangle if the avatar had been replaced meanwhile.
  const glm::vec3 end = GlobalVariables::myPlayer->GetTransform().Position();
  // Only x and z count, so the 2 m drop from the block cannot pass for walking.
  EXPECT_GT(glm::length(glm::vec2(end.x - start.x, end.z - start.z)), 2.0f) << "the arrow key walks the avatar";
  EXPECT_NEAR(end.y, 0.0f, 0.15f) << "off the block the avatar stands on the ground";

  // The quit button ends the walk only.
  ASSERT_TRUE(platform::UI::Click("BuilderUI/ButtonQuit"));
  world.Step(2);
  EXPECT_FALSE(GlobalVariables::isWalking);
  EXPECT_FALSE(GlobalVariables::myPlayer) << "the avatar goes with the walk";
  EXPECT_EQ(platform::GameObject::Find("UI Root"), nullptr);
  EXPECT_TRUE(builderCamera->ActiveSelf());
  EXPECT_FALSE(platform::SharedRealtime().OfflineMode()) << "the walk's offline avatar does not keep the client offline";
  EXPECT_TRUE(Shown("BuilderUI/Building/ButtonSave"));
  ASSERT_TRUE(BuilderController::Instance) << "still in the builder";
  // Collected afresh from the scene, so a block that was moved, lost or doubled by the walk would
  // show against the first collection.
  const BuildedMapData after = BuilderController::Instance->CollectMap();
  ASSERT_EQ(after.products.size(), 1u);
  EXPECT_EQ(after.products[0].id, before.products[0].id);
  EXPECT_NEAR(after.products[0].pX, before.products[0].pX, 1e-4f);
  EXPECT_NEAR(after.products[0].pY, before.products[0].pY, 1e-4f);
  EXPECT_NEAR(after.products[0].pZ, before.products[0].pZ, 1e-4f);
  // The count was 1 from loading the map; 0 would mean the walk gave the block back, 2 that it was
  // counted again on return.
  EXPECT_EQ(Used("BuildElement_1"), 1) << "the walk leaves the block counted";

  // A second walk starts afresh.
  ASSERT_TRUE(platform::UI::Click("BuilderUI/Building/ButtonTest"));
  world.RunFor(1.0);
  EXPECT_TRUE(GlobalVariables::myPlayer);
  // An avatar left over from the first walk would make this 2.
  EXPECT_EQ(platform::Object::FindObjectsOfType<PlayerManager_2>().size(), 1u);
}

}  // namespace
}  // namespace builder_test
