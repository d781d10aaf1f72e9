// The sector streaming of a battle-royale map: the grid a map size gives, which objects the
// player's sector switches on (Chebyshev distance, height, the flight), passes that end on a
// small grid, and a loot placeholder whose object is made when the player first comes near.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GlobalVariables.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/render/PictureAreas.h"
#include "platform/resource/Resources.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/SceneObjectInstantiater.h"
#include "rooms/SectorController.h"
#include "rooms/SectorObject.h"
#include "tests/support/CleanRun.h"

namespace rooms_test {
namespace {

class SectorControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSize_ = SectorController::mapSize;
    savedFlight_ = SectorController::playerInFlight;
    SectorController::mapSize = [this] { return mapSize; };
    SectorController::playerInFlight = [this] { return flying; };
    ModeController::SetModeGame(GameMode::Battle_Royale);
    player = platform::GameObject::Create("Me");
    GlobalVariables::currentPlayer = player;
  }
  void TearDown() override {
    SectorController::mapSize = savedSize_;
    SectorController::playerInFlight = savedFlight_;
  }

  SectorController& Controller() {
    return *platform::GameObject::Create("SectorController")->AddComponent<SectorController>();
  }
  SectorObject& Streamed(const glm::vec3& at, bool updateable = false) {
    platform::GameObject* object = platform::GameObject::Create("Streamed");
    object->GetTransform().SetPosition(at);
    auto* sector = object->AddComponent<SectorObject>();
    sector->isUpdateable = updateable;
    return *sector;
  }
  // Long enough for a check (a quarter second) and a whole pass (forty frames) after it.
  void Settle() { world.Step(90); }

  platform::TestWorld world;
  glm::vec2 mapSize{1000.0f, 1000.0f};
  bool flying = false;
  platform::GameObject* player = nullptr;

 private:
  std::function<glm::vec2()> savedSize_;
  std::function<bool()> savedFlight_;
};

TEST_F(SectorControllerTest, TheGridFollowsTheMapWidthWithItsMargin) {
  struct Case {
    float width;
    int count;
    float length;
    int perFrame;
  };
  // 1,050 m: 35 sectors of 30 m; 1,060 m: 35 of 30.29 m; a 5 x 5 grid still handles one
  // sector a frame; a map without a size still gets its one sector.
  for (const Case& c : {Case{1000.0f, 35, 30.0f, 30}, Case{1010.0f, 35, 1060.0f / 35.0f, 30}, Case{100.0f, 5, 30.0f, 1},
                        Case{0.0f, 1, 50.0f, 1}}) {
    mapSize = {c.width, c.width};
    SectorController& controller = Controller();
    EXPECT_EQ(controller._sectorCount, c.count) << c.width;
    EXPECT_FLOAT_EQ(controller._sectorLength, c.length) << c.width;
    EXPECT_EQ(controller._allSectorCount, c.count * c.count) << c.width;
    EXPECT_EQ(controller._oneTimeSectorsCheck, c.perFrame) << c.width;
    platform::Object::DestroyImmediate(&controller.GetGameObject());
  }
}

TEST_F(SectorControllerTest, ObjectsAreOnByChebyshevDistanceAndHeight) {
  SectorController& controller = Controller();
  // The player stands in the middle of sector (17, 17) of the 35 x 35 grid.
  SectorObject& diagonal = Streamed({60.0f, 0.0f, 60.0f});
  SectorObject& threeAway = Streamed({90.0f, 0.0f, 0.0f});
  SectorObject& below = Streamed({60.0f, -130.0f, 0.0f});
  Settle();
  EXPECT_EQ(controller._playerSectorNum, 17 * 35 + 17);
  EXPECT_TRUE(diagonal.GetGameObject().ActiveSelf()) << "two sectors away on both axes";
  EXPECT_FALSE(threeAway.GetGameObject().ActiveSelf());
  EXPECT_FALSE(below.GetGameObject().ActiveSelf()) << "130 m below, not within 30 x 2 x 2";
  EXPECT_FALSE(controller.PassRunning());

  // The player walks over: what was far comes on, what is now far goes off.
  player->GetTransform().SetPosition({150.0f, 0.0f, 0.0f});
  Settle();
  EXPECT_TRUE(threeAway.GetGameObject().ActiveSelf());
  EXPECT_FALSE(diagonal.GetGameObject().ActiveSelf()) << "now three columns away";
}

TEST_F(SectorControllerTest, TheScenePictureMarksEachSectorThatHasAnObjectOn) {
  SectorController& controller = Controller();
  Streamed({60.0f, 0.0f, 60.0f});
  Streamed({65.0f, 0.0f, 62.0f});  // the same sector
  Streamed({90.0f, 0.0f, 0.0f});   // off: three sectors away
  Settle();
  auto* areas = controller.GetGameObject().GetComponent<platform::PictureAreas>();
  ASSERT_NE(areas, nullptr);
  ASSERT_TRUE(areas->collect);
  std::vector<platform::PictureAreas::Area> on;
  areas->collect(on);
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(controller.SectorsOn(), 1);
  // Sector (19, 19) of the grid that starts at -525 m: 45 to 75 m on both axes.
  EXPECT_FLOAT_EQ(on[0].minX, 45.0f);
  EXPECT_FLOAT_EQ(on[0].maxX, 75.0f);
  EXPECT_FLOAT_EQ(on[0].minZ, 45.0f);
  EXPECT_FLOAT_EQ(on[0].maxZ, 75.0f);
}

TEST_F(SectorControllerTest, AMovingObjectStaysOnWhileThePlayerFallsAndGoesOffAfterTheLanding) {
  Controller();
  flying = true;
  SectorObject& moving = Streamed({120.0f, 500.0f, 0.0f}, true);
  Settle();
  EXPECT_TRUE(moving.GetGameObject().ActiveSelf()) << "four sectors away, within twice its vision, whatever the height";
  // Landed; a climb of more than 30 m within the sector starts the next pass.
  flying = false;
  player->GetTransform().SetPosition({0.0f, 31.0f, 0.0f});
  Settle();
  EXPECT_FALSE(moving.GetGameObject().ActiveSelf());
}

TEST_F(SectorControllerTest, ALootPlaceholderMakesItsObjectTheFirstTimeThePlayerComesNear) {
  Controller();
  platform::Resources::RegisterTemplate("BuildInGameElements/BuildInGameElement_1",
                                        [](platform::GameObject&) {});
  platform::GameObject* holder = platform::GameObject::Create("SceneObjects");
  auto* objects = holder->AddComponent<SceneObjectInstantiater>();
  objects->BonusPlaces = platform::GameObject::Create("BonusPlaces");
  SceneObjectInstantiater::Instance = objects;
  const int id = SceneObjectInstantiater::GeneratedID(2, 1);
  objects->CreateOnOthers({200.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1, id,
                          SceneObjectInstantiater::TYPEOBJECT::BUILD, std::nullopt);
  platform::GameObject* placeholder = objects->listSceneObjects.at(id)._SOGO.Get();
  ASSERT_NE(placeholder, nullptr);
  Settle();
  EXPECT_FALSE(placeholder->ActiveSelf()) << "seven sectors away";
  EXPECT_EQ(placeholder->GetTransform().ChildCount(), 0) << "nothing made while far";

  player->GetTransform().SetPosition({180.0f, 0.0f, 0.0f});
  Settle();
  EXPECT_TRUE(placeholder->ActiveSelf());
  ASSERT_EQ(placeholder->GetTransform().ChildCount(), 1);
  EXPECT_EQ(placeholder->GetTransform().GetChild(0)->GetGameObject().Name().rfind("BuildInGameElement_1", 0), 0u);
  // Far again and near again: it was asked for once.
  player->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  Settle();
  EXPECT_FALSE(placeholder->ActiveSelf());
  player->GetTransform().SetPosition({180.0f, 0.0f, 0.0f});
  Settle();
  EXPECT_EQ(placeholder->GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace rooms_test
