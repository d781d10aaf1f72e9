// The builder controller's map: saved into the local slot (and towards the game server),
// built again from it with the same ids, placements and terrain; the finish check, the
// clamped terrain numbers, the name entry and a save that never reaches the server.
#include "tests/builder/BuilderFixture.h"

#include "builder/BuilderPopups.h"
#include "builder/FinishBuildController.h"
#include "builder/TerrainController.h"
#include <set>

#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "server/library/Settings.h"
#include "server/library/SpecialPoint.h"
#include "server/userdata/UserMaps.h"
#include "ui/LoadingPanel.h"

namespace builder_test {
namespace {

using DataTransfer::UserMaps;
using Vantor::Legacy::DidArere::BuildedMapData;
using Vantor::Legacy::DidArere::ProductPosition;
using Vantor::Legacy::DidArere::SpecialPoint;
using Vantor::Legacy::DidArere::SpecialPosition;

// Sets only the ground position and the yaw; the other fields, pY among them, keep the defaults of
// ProductPosition.
ProductPosition Block(int id, float x, float z, float yaw) {
  ProductPosition block;
  block.id = id;
  block.pX = x;
  block.pZ = z;
  block.rY = yaw;
  return block;
}

// The kind is stored as its plain integer, so code that looks for a kind in the list has to cast
// it the same way.
SpecialPosition Point(SpecialPoint kind, float x, float z) {
  SpecialPosition point;
  point.id = static_cast<int>(kind);
  point.pX = x;
  point.pZ = z;
  return point;
}

// A map with every point limit reached, two blocks and the second terrain pieces.
BuildedMapData FinishedMap() {
  BuildedMapData map;
  map.mapName = "Castle";
  // Ids 1 and 7 are the blocks the fixture gives the player. Only the first is turned, so a yaw
  // lost or swapped between the two would show.
  map.products = {Block(1, 4.0f, 8.0f, 90.0f), Block(7, -6.0f, 2.0f, 0.0f)};
  // Five respawns per colour, at x -20, -17, -14, -11 and -8, red at z 30 and blue at z -30. Keep
  // the coordinates whole: the round-trip test compares points as integers.
  for (int i = 0; i < 5; ++i) {
    map.spec.push_back(Point(SpecialPoint::Respawn_Red, -20.0f + 3 * i, 30.0f));
    map.spec.push_back(Point(SpecialPoint::Respawn_Blue, -20.0f + 3 * i, -30.0f));
  }
  map.spec.push_back(Point(SpecialPoint::CapturePoint, 0.0f, 0.0f));
  // Ten points in a row at z 15, from x -30 to x 24.
  for (int i = 0; i < 10; ++i) map.spec.push_back(Point(SpecialPoint::BonusPoint, -30.0f + 6 * i, 15.0f));
  // Terrain, environment and material use number 2, so a load that fell back to the first piece
  // would fail the comparison. The sky is 1 and cannot show that.
  map.terrain = 2;
  map.envir = 2;
  map.sky = 1;
  map.material = 2;
  map.SetIsFinished(true);
  return map;
}

// Gives an empty string when the label is not found, so a comparison with a message fails instead
// of dereferencing null.
std::string Toast() {
  platform::GameObject* text = platform::UI::Find("BuilderUI/GlobalMessage/Message/Text");
  return text ? text->GetComponent<platform::UILabel>()->Text() : "";
}

class BuilderMapTest : public BuilderFixture {
 protected:
  // Hands the same map over as JSON text and as an object. Call it before OpenBuilder, because the
  // tests expect the scene to come up with the map already built.
  void Store(const BuildedMapData& map) { UserMaps::GetUserMaps(platform::Json::Serialize(map), map); }
  // Reads the map back from the open builder, so it needs OpenBuilder first.
  BuildedMapData Collected() { return BuilderController::Instance->CollectMap(); }
};

TEST_F(BuilderMapTest, ASavedMapComesBackWithTheSameIdsPlacementsAndTerrain) {
  const BuildedMapData stored = FinishedMap();
  Store(stored);
  OpenBuilder();
  EXPECT_TRUE(FinishBuildController::mapFinished);
  // Building the stored map must not count as an edit by the player.
  EXPECT_FALSE(BuildElementsController::changed);
  EXPECT_EQ(BuilderController::Instance->CurrentMapName, "Castle");
  EXPECT_EQ(TerrainController::instance->currentTerrain->Name(), "Terrain_2");

  const BuildedMapData saved = Collected();
  ASSERT_EQ(saved.products.size(), stored.products.size());
  // Blocks are compared index by index, so their order has to survive the round trip as well.
  for (size_t i = 0; i < saved.products.size(); ++i) {
    EXPECT_EQ(saved.products[i].id, stored.products[i].id);
    EXPECT_NEAR(saved.products[i].pX, stored.products[i].pX, 1e-4f);
    EXPECT_NEAR(saved.products[i].pZ, stored.products[i].pZ, 1e-4f);
    EXPECT_NEAR(saved.products[i].rY, stored.products[i].rY, 1e-3f);
  }
  ASSERT_EQ(saved.spec.size(), stored.spec.size());
  // Points are compared without regard to order, and the multiset still counts repeated entries.
  // The stored values are whole, so the cast is exact; the collected ones are rounded first, since
  // a plain cast would turn -16.9999 into -16 instead of -17.
  std::multiset<std::tuple<int, int, int>> want, got;
  for (const auto& p : stored.spec) want.emplace(p.id, int(p.pX), int(p.pZ));
  for (const auto& p : saved.spec) got.emplace(p.id, int(std::lround(p.pX)), int(std::lround(p.pZ)));
  EXPECT_EQ(got, want);
  EXPECT_EQ(std::tie(saved.terrain, saved.envir, saved.sky, saved.material), std::tie(stored.terrain, stored.envir, stored.sky, stored.material));
  EXPECT_EQ(saved.finish, 1);
  EXPECT_EQ(saved.mapName, "Castle");

  // Under a moved parent the map still round-trips: it is stored in the parent's own space.
  BuildElementsController::instance->parentElements->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  // The parent's shift puts the first block at world x 14, so collecting world positions would
  // give 14 here instead of 4.
  EXPECT_NEAR(Collected().products[0].pX, 4.0f, 1e-4f);
}

TEST_F(BuilderMapTest, AMapShortOfOneRespawnIsUnfinished) {
  BuildedMapData map = FinishedMap();
  // Removes one of the five blue respawns. The finished flag set by FinishedMap stays in the
  // stored map, so the results below show that the builder judges by the points and not by that
  // flag.
  map.spec.erase(std::find_if(map.spec.begin(), map.spec.end(),
                              [](const SpecialPosition& p) { return p.id == static_cast<int>(SpecialPoint::Respawn_Blue); }));
  Store(map);
  OpenBuilder();
  EXPECT_FALSE(FinishBuildController::mapFinished);
  EXPECT_EQ(Collected().finish, 0);
  EXPECT_TRUE(platform::UI::Find("BuilderUI/Building/FinishMarks/RespawnsMissing")->ActiveSelf());
  // The capture point and the bonus points are still complete, so only the respawn mark may show.
  EXPECT_FALSE(platform::UI::Find("BuilderUI/Building/FinishMarks/PointsMissing")->ActiveSelf());
}

TEST_F(BuilderMapTest, TerrainNumbersOutsideTheCatalogAreClampedAndMissingPiecesSkipped) {
  BuildedMapData map;
  map.terrain = 0;
  // 1500 comes down to 999, a number without a piece, so the log names Environment_999. The
  // terrain's 0 and the sky's -4 both come up to 1.
  map.envir = 1500;
  map.sky = -4;
  map.material = 1;
  // The unknown id stands between two good blocks, so a load that stopped at it would leave one
  // block and not two.
  map.products = {Block(1, 0, 0, 0), Block(999, 5, 5, 0), Block(1, 10, 0, 0)};
  Store(map);
  // The capture has to exist before the scene opens, as the messages are written while the map is
  // built.
  platform::LogCapture log;
  OpenBuilder();
  EXPECT_EQ(TerrainController::instance->currentTerrain->Name(), "Terrain_1");
  EXPECT_TRUE(log.Contains("no piece BuildElements/Environments/Environment_999"));
  EXPECT_EQ(TerrainController::instance->currentSky->Name(), "Sky_1");
  EXPECT_TRUE(log.Contains("no template BuildElements/BuildElement_999")) << "logged and skipped";
  EXPECT_EQ(Collected().products.size(), 2u);
}

TEST_F(BuilderMapTest, AThreeLetterNameIsRefusedWith0865AndNothingIsSaved) {
  // Starts with no stored map, so finding nothing in slot 1 at the end means that the refused name
  // saved nothing.
  UserMaps::GetUserMaps(std::nullopt, {});
  OpenBuilder();
  ASSERT_TRUE(platform::UI::Click("BuilderUI/Building/ButtonSave"));
  world.Step(2);
  ASSERT_TRUE(platform::UI::Find("BuilderUI/Popups/PanelName"));
  ASSERT_TRUE(platform::UI::Type("BuilderUI/Popups/PanelName/Input", "Abc", true));
  world.Step(3);
  EXPECT_EQ(Toast(), platform::Localization::Get("0865"));
  EXPECT_FALSE(BuilderPopups::instance->Running()) << "the save step was dropped";
  EXPECT_FALSE(UserMaps::GetMapData(1));
  EXPECT_TRUE(platform::UI::Find("BuilderUI/Popups/PanelName")) << "the panel stays open";
}

TEST_F(BuilderMapTest, ASaveThatReachesNoServerHidesTheOverlayShows0188AndKeepsTheLocalMap) {
  UserMaps::GetUserMaps(std::nullopt, {});
  // Nothing listens there: the save's request fails in transport.
  ASSERT_TRUE(DAL::Settings::SetWebHost("http://127.0.0.1:9/"));
  OpenBuilder();
  // Placing a block marks the map as changed, which gives the last check of this test something to
  // see cleared.
  ASSERT_NE(Drag("BuilderUI/Building/Palette/Scroll/Grid/BuildElement_1", {0.0f, 0.0f, 0.0f}), nullptr);
  ASSERT_TRUE(platform::UI::Click("BuilderUI/Building/ButtonSave"));
  world.Step(2);
  ASSERT_TRUE(platform::UI::Type("BuilderUI/Popups/PanelName/Input", "Fortress", true));
  // The number of frames until the request fails is not fixed, so the test steps until the popups
  // have finished.
  ASSERT_TRUE(testsupport::StepUntil([&] { world.Step(); }, [] { return !BuilderPopups::instance->Running(); }));
  EXPECT_FALSE(LoadingPanel::IsShown());
  // A search limited to position 0 tests for a prefix: the toast may carry more text after the
  // message.
  EXPECT_EQ(Toast().rfind(platform::Localization::Get("0188"), 0), 0u) << Toast();
  UserMaps::MapPtr local = UserMaps::GetMapData(1);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->mapName, "Fortress");
  EXPECT_EQ(local->products.size(), 1u);
  // The local save is enough to clear the mark, even though the server was not reached.
  EXPECT_FALSE(BuildElementsController::changed);
}

}  // namespace
}  // namespace builder_test
