// The own player's fall: forward speed by the camera's pitch, the flier opening by itself
// near the ground, the landing one frame after the ground is found, and the fall trails
// taken only from the catalog.
#include <gtest/gtest.h>

#include <array>

#include "../rooms/OfflineAvatarFixture.h"
#include "core/quality/SetupObjectQualityEffects.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/FlightItems.h"
#include "match/battleroyale/FlightObjects.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "rooms/CameraController.h"
#include "rooms/CameraTPS.h"
#include "rooms/PlayerMultipliers.h"
#include "rooms/PlayerSpeedController.h"

namespace {

using BattleRoyale::FlightItems;
using BattleRoyale::PlayerFlightController;
using StartState = BattleRoyaleController::StartPlayerState;

// Puts an avatar at a chosen height and flight state, steps the world, and checks what the
// controller, the scene and the camera make of it. The fall tests set the start state first and
// then call CheckPlayerLanding, which begins the watch for the ground; later changes come from
// stepping the frames. The trail and preview tests use the same catalog but look items up by key,
// without a fall.
class BattleRoyaleFlightTest : public rooms_test::OfflineAvatarFixture {
 protected:
  std::string Catalog() const override {
    // Each entry serves a case: a flier, a trail for the arms only, a trail for all four points,
    // and one whose slot is neither kind.
    return std::string(rooms_test::kFlatMapCatalog) + R"(@BR_TrailsMechanisms Flier_1
Slot=Fliers
@BR_TrailsMechanisms Trail_1
Slot=Lines
OnlyArms=1
@BR_TrailsMechanisms Trail_2
Slot=Lines
OnlyArms=0
@BR_TrailsMechanisms Odd_1
Slot=none
)";
  }
  void SetUp() override {
    OfflineAvatarFixture::SetUp();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    auto* controller = platform::GameObject::Create("Battle")->AddComponent<BattleRoyaleController>();
    BattleRoyaleController::instance = platform::Ref<BattleRoyaleController>(controller);
    camera = platform::GameObject::Create("Camera")->AddComponent<CameraController>();
    scene = platform::GameObject::Create("BattleRoyaleScene")->AddComponent<BattleRoyaleScene>();
    // The HUD panel presses the flier's opening.
    platform::GameObject::Create("BattleRoyaleUI")->AddComponent<BattleRoyalePanel>();
    world.Step();
  }
  void Ground() {
    platform::GameObject* ground = platform::GameObject::Create("Ground");
    ground->AddComponent<platform::BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f));
    // The box is one unit high, so lowering its centre by half puts the top at y = 0 and makes an
    // avatar's y its height above ground.
    ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    world.Step();
  }
  // Settles the fall at that pitch; the forward speed modifier it leaves.
  float ModifierAtPitch(float degrees) {
    camera->currentViewRotation.x = degrees;
    // The modifier approaches its target over time, so the fall runs long enough to settle before
    // it is read.
    world.RunFor(15.0);
    const float with = PlayerSpeedController::Instance().Value();
    // Reading the speed with and without the flight modifier and dividing cancels the other
    // factors: 5 with it and 2 without give 2.5.
    PlayerSpeedController::Instance().Remove(PlayerFlightController::SpeedModifier);
    const float without = PlayerSpeedController::Instance().Value();
    return with / without;
  }

  CameraController* camera = nullptr;
  BattleRoyaleScene* scene = nullptr;
};

// The expected values fit a straight line from 2.5 at 40 degrees to 0 at 80, so 60 gives 2.5 * (80
// - 60) / 40 = 1.25. Pitches of 10 and 89 lie outside that range and are held at its ends.
TEST_F(BattleRoyaleFlightTest, LookingLevelGlidesForwardAndLookingDownFallsStraight) {
  // No ground is made here, so the 15 seconds of each reading cannot end in a landing.
  Spawn({0.0f, 300.0f, 0.0f});
  BattleRoyaleController::startPlayerState = StartState::FLY_FREE;
  EXPECT_NEAR(ModifierAtPitch(40.0f), 2.5f, 0.01f);
  EXPECT_NEAR(ModifierAtPitch(10.0f), 2.5f, 0.01f);
  EXPECT_NEAR(ModifierAtPitch(80.0f), 0.0f, 0.01f);
  EXPECT_NEAR(ModifierAtPitch(89.0f), 0.0f, 0.01f);
  EXPECT_NEAR(ModifierAtPitch(60.0f), 1.25f, 0.01f);
}

TEST_F(BattleRoyaleFlightTest, TheFlierOpensByItselfUnderAHundredUnitsAndOnlyInFreeFall) {
  Ground();
  PlayerManager_2* avatar = Spawn({0.0f, 150.0f, 0.0f});
  BattleRoyaleController::startPlayerState = StartState::FLY_FREE;
  scene->CheckPlayerLanding();
  world.Step(5);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_FREE) << "150 units up";
  // Moving the avatar crosses the limit of 100 at a known frame, without waiting for the fall.
  avatar->GetTransform().SetPosition({0.0f, 90.0f, 0.0f});
  world.Step(2);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_PARASHUTE);
  world.Step(5);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_PARASHUTE) << "under the flier nothing changes";
}

TEST_F(BattleRoyaleFlightTest, TheLandingComesOneFrameAfterTheGroundIsFound) {
  Ground();
  PlayerManager_2* avatar = Spawn({0.0f, 40.0f, 0.0f});
  auto* tps = platform::GameObject::Create("Camera_TPS")->AddComponent<CameraTPS>();
  tps->addValue = {0.0f, 0.0f, -15.0f};  // pulled back for the fall
  // The flier is already open, so its own opening below 100 units plays no part in this landing.
  BattleRoyaleController::startPlayerState = StartState::FLY_PARASHUTE;
  scene->CheckPlayerLanding();
  world.Step(3);
  EXPECT_FALSE(scene->land) << "more than 10 units up";
  // At 40 units nothing was found; 8 is under the limit of 10, so the next step finds the ground.
  avatar->GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
  world.Step();
  EXPECT_TRUE(scene->land);
  // The frame that finds the ground only sets the flag. The state changes on the following step,
  // so code that reads both sees one frame with land set and the flier still open.
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_PARASHUTE);
  world.Step();
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::INBATTLE);
  EXPECT_EQ(BattleRoyaleController::playerState, BattleRoyaleController::PlayerState::GAME_INSIDE_LITTLE_CIRCLE);
  EXPECT_EQ(tps->addValue, glm::vec3(0.0f)) << "the camera back in its own place";
  EXPECT_EQ(SetupObjectQualityEffects::currentFarValues, (std::array<float, 4>{350.0f, 650.0f, -1.0f, -1.0f}));
  EXPECT_FLOAT_EQ(platform::RenderSettings::fogEndDistance, 350.0f) << "the low quality's fog end";
}

// A key must name a catalog entry of the right slot. Paths, the empty key, an item of the other
// kind and the entry without a proper slot all give null, and a trail player with such a key
// spawns no points.
TEST_F(BattleRoyaleFlightTest, OnlyCatalogTrailsAreDrawnArmsOnlyOrAllFour) {
  EXPECT_NE(FlightItems::Trail("Trail_1"), nullptr);
  EXPECT_NE(FlightItems::Flier("Flier_1"), nullptr);
  for (const char* named : {"Flier_1", "../Trail_1", "Trail_1/../../x", "Maps/Flat", "Flat", "Odd_1", ""}) {
    EXPECT_EQ(FlightItems::Trail(named), nullptr) << named;
  }
  EXPECT_EQ(FlightItems::Flier("Odd_1"), nullptr) << "neither slot";
  EXPECT_EQ(FlightItems::Flier("Trail_1"), nullptr);

  BattleRoyale::RegisterFlightTemplates();
  PlayerManager_2* avatar = Spawn();
  // The trails hang on named points, so these are put under the avatar before SpawnTrails looks
  // for them.
  for (const auto& name : BattleRoyale::TrailPlayer::PointsNamesFull()) {
    platform::GameObject::Create(name)->GetTransform().SetParent(&avatar->GetTransform(), false);
  }
  const struct {
    const char* trail;
    // OnlyArms=1 yields two points and OnlyArms=0 yields four.
    size_t points;
  } cases[] = {{"Trail_1", 2}, {"Trail_2", 4}, {"../../secret", 0}, {"Flier_1", 0}};
  for (const auto& c : cases) {
    auto* trail = platform::GameObject::Create("Trail")->AddComponent<BattleRoyale::TrailPlayer>();
    trail->TrailId = c.trail;
    trail->SpawnTrails(avatar->GetTransform());
    EXPECT_EQ(trail->_trailPoints.size(), c.points) << c.trail;
    platform::Object::Destroy(&trail->GetGameObject());
    world.Step();
  }
}

TEST_F(BattleRoyaleFlightTest, TheShopPreviewTakesOnlyCatalogKeysAndStaysWhereItIsPut) {
  BattleRoyale::RegisterFlightTemplates();
  Spawn();  // an avatar in the match mode must not draw the preview to itself
  platform::Transform& stand = platform::GameObject::Create("Stand")->GetTransform();
  stand.SetPosition({5.0f, 0.0f, 0.0f});

  BattleRoyale::Parashute* flier = BattleRoyale::Parashute::InstantiateOffline("Flier_1", stand);
  ASSERT_NE(flier, nullptr);
  platform::GameObject* line = BattleRoyale::TrailPlayer::InstantiateOffline("Trail_2", stand);
  ASSERT_NE(line, nullptr);
  // Several frames pass before the check, because an item that attached itself to the avatar would
  // do so while the world runs.
  world.Step(3);
  EXPECT_EQ(flier->GetTransform().Parent(), &stand);
  EXPECT_EQ(flier->GetTransform().LocalPosition(), glm::vec3(0.0f));
  // The preview has no owning avatar, although one stands in the scene.
  EXPECT_EQ(flier->Parent(), nullptr);
  EXPECT_EQ(line->GetTransform().Parent(), &stand);

  // The flier refuses a valid trail key and the trails below refuse a valid flier key, so being in
  // the catalog is not enough.
  for (const char* key : {"Trail_2", "../Flier_1", "Flat", ""}) {
    EXPECT_EQ(BattleRoyale::Parashute::InstantiateOffline(key, stand), nullptr) << key;
  }
  for (const char* key : {"Flier_1", "../Trail_2", "Trail_2Line", ""}) {
    EXPECT_EQ(BattleRoyale::TrailPlayer::InstantiateOffline(key, stand), nullptr) << key;
    EXPECT_EQ(BattleRoyale::TrailPlayer::InstantiateOfflineInGame(key, stand), nullptr) << key;
  }

  // The two scales differ so that the result shows which was chosen. 1920x1080 has a ratio of 1.78
  // and takes the wide one; 1024x768 at 1.33 and 1500x1000 at 1.5 take the square one, so the
  // switch lies above 1.5.
  flier->setupForShop.scaleSquareScreen = 0.8f;
  flier->setupForShop.scaleWidthScreen = 1.2f;
  const struct {
    int width, height;
    float scale;
  } screens[] = {{1920, 1080, 1.2f}, {1024, 768, 0.8f}, {1500, 1000, 0.8f}};
  for (const auto& screen : screens) {
    ASSERT_TRUE(platform::Screen::SetResolution(screen.width, screen.height));
    EXPECT_FLOAT_EQ(flier->setupForShop.Scale(), screen.scale) << screen.width << "x" << screen.height;
  }
  // The resolution is shared state and would otherwise carry over into later tests.
  platform::Screen::Reset();
}

}  // namespace
