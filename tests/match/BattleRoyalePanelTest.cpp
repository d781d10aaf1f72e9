// The battle-royale HUD panel on the own client: the jump button out of the UFO and between
// free fall and the flier, the forced drop at the map's end, the storm countdown, the rebirth
// offer with its gem price, its countdown and its new position in the storm's circle, and the
// way to the finish panel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "../rooms/OfflineAvatarFixture.h"
#include "builder/SoundPlayer.h"
#include "combat/damage/DamageCollider.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/quality/SetupObjectQualityEffects.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/BattleRoyaleTimer.h"
#include "match/battleroyale/RoyalRebirthData.h"
#include "match/battleroyale/StormController.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "rooms/CameraController.h"
#include "scenes/GameScenes.h"
#include "server/userdata/UserData.h"
#include "ui/MenuEvents.h"
#include "ui/ObserverPanel.h"

namespace {

using StartState = BattleRoyaleController::StartPlayerState;
using BattleRoyale::StormController;

// Builds the controller, camera, scene, observer panel, storm and HUD panel the tests work with.
// The pointers are plain references to objects living in the world, so one must not be used after
// its object is destroyed. Match state is largely static; tests that play several rounds reset it
// themselves.
class BattleRoyalePanelTest : public rooms_test::OfflineAvatarFixture {
 protected:
  void SetUp() override {
    OfflineAvatarFixture::SetUp();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    controller = platform::GameObject::Create("Battle")->AddComponent<BattleRoyaleController>();
    // The static instance is assigned by hand. Tests that call ResetForTests assign it again
    // straight afterwards, before they touch the panel.
    BattleRoyaleController::instance = platform::Ref<BattleRoyaleController>(controller);
    platform::GameObject::Create("Camera")->AddComponent<CameraController>();
    scene = platform::GameObject::Create("BattleRoyaleScene")->AddComponent<BattleRoyaleScene>();
    platform::GameObject* observerObject = platform::GameObject::Create("ObserverPanel");
    observer = observerObject->AddComponent<ObserverPanel>();
    // Hidden at first, so that a final death can be seen to switch it on.
    observerObject->SetActive(false);
    storm = platform::GameObject::Create("Storm")->AddComponent<StormController>();
    // Registration has to come before Instantiate, which asks for the panel by its resource path.
    GameScenes::RegisterBattleRoyalePanel();
    panel = platform::Resources::Instantiate("UI/Battle/BattleRoyaleUI")->GetComponent<BattleRoyalePanel>();
    finishPanel = platform::GameObject::Create("FinishPanel");
    finishPanel->SetActive(false);
    panel->SetFinishPanel(finishPanel);
    world.Step();
  }

  // `alive` players alive of the match's active players (and three dead ones).
  void Alive(int alive) {
    // The list is replaced, not extended, so a test can change the number alive in mid-countdown.
    // Alive(4) makes seven players with ids 1 to 7, of whom the last three are dead; code that
    // counted entries instead of living players would read 7.
    controller->ActivePlayerList.clear();
    for (int i = 0; i < alive + 3; ++i) {
      auto player = std::make_shared<VirtualPlayer>();
      player->Id = std::to_string(i + 1);
      player->IsDead = i >= alive;
      controller->ActivePlayerList.push_back(player);
    }
  }
  // `at` is the centre of the box, so one that is 1 high at y = -0.5 has its top at 0. A
  // DamageCollider is what makes a box count as water: it is hit like ground, but is no place to
  // land or be reborn.
  platform::GameObject* Box(const char* name, glm::vec3 size, glm::vec3 at, bool water = false) {
    platform::GameObject* box = platform::GameObject::Create(name);
    box->AddComponent<platform::BoxCollider>(size);
    box->GetTransform().SetPosition(at);
    if (water) box->AddComponent<DamageCollider>();
    return box;
  }
  // The UFO flying along x at height 450 from `fromX` to `toX` in `seconds`, the avatar inside.
  void BoardUfo(float fromX, float toX, int seconds) {
    // The plan is stored before StartUfo is called. Speed follows from the arguments: -600 to 600
    // in 60 seconds is 20 units a second.
    BattleRoyale::PlannedZoneReducing plan;
    plan.ufoPositionStart = {fromX, BattleRoyaleScene::heightUfo, 0.0f};
    plan.ufoPositionEnd = {toX, BattleRoyaleScene::heightUfo, 0.0f};
    plan.timeUfoFly = seconds;
    BattleRoyale::BattleRoyaleTimer::plannedZoneReducing = plan;
    scene->StartUfo();
    BattleRoyaleController::startPlayerState = StartState::IN_UFO;
  }
  // Child 0 is the face shown in free fall and outside the flight, child 1 the one shown while the
  // flier is open. The index is not checked.
  platform::GameObject* Face(int index) { return &panel->_buttonOut->GetTransform().GetChild(index)->GetGameObject(); }
  std::string Text(const platform::Ref<platform::UILabel>& label) { return label->Text(); }

  BattleRoyaleController* controller = nullptr;
  BattleRoyaleScene* scene = nullptr;
  ObserverPanel* observer = nullptr;
  StormController* storm = nullptr;
  BattleRoyalePanel* panel = nullptr;
  platform::GameObject* finishPanel = nullptr;
};

TEST_F(BattleRoyalePanelTest, TheJumpButtonDoesNothingOutsideTheUfoAndTheFlight) {
  PlayerManager_2* avatar = Spawn({5.0f, 0.0f, 5.0f});
  for (StartState state : {StartState::INBATTLE, StartState::WARM_UP}) {
    BattleRoyaleController::startPlayerState = state;
    panel->OnJumpOutClick();
    // A few frames are run so that a late effect of the press would show too; the small tolerance
    // below leaves room for the avatar settling.
    world.Step(3);
    EXPECT_EQ(BattleRoyaleController::startPlayerState, state);
    EXPECT_LT(glm::distance(avatar->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 5.0f)), 0.05f) << "not moved";
    EXPECT_TRUE(Face(0)->ActiveSelf());
    EXPECT_FALSE(Face(1)->ActiveSelf());
  }
}

TEST_F(BattleRoyalePanelTest, TheJumpLeavesTheUfoOnceThroughTheCameraGlideThenSwitchesTheFlight) {
  PlayerManager_2* avatar = Spawn();
  // A single point under the spawn root makes the jump's target certain, so the position can be
  // compared exactly.
  platform::GameObject* spawns = platform::GameObject::Create(BattleRoyaleScene::START_SPAWNS);
  platform::GameObject* point = platform::GameObject::Create("Point");
  point->GetTransform().SetParent(&spawns->GetTransform(), false);
  point->GetTransform().SetPosition({40.0f, 300.0f, -20.0f});
  platform::GameObject* orbit = platform::GameObject::Create("OrbitCamera");
  // Pitch and yaw are both set, to show that the jump takes over the heading of 90 and leaves out
  // the tilt of 30.
  orbit->GetTransform().SetEulerAngles({30.0f, 90.0f, 0.0f});
  scene->ufo.orbitCamera = orbit;
  ASSERT_TRUE(avatar->cam_fps && avatar->cam_tps);
  BoardUfo(-500.0f, 500.0f, 60);
  world.Step();
  EXPECT_FALSE(avatar->cam_fps->Enabled()) << "the orbit camera shows the flight";
  EXPECT_FALSE(avatar->cam_tps->Enabled());

  panel->OnJumpOutClick();
  EXPECT_EQ(avatar->GetTransform().Position(), glm::vec3(40.0f, 300.0f, -20.0f));
  EXPECT_NEAR(avatar->GetTransform().EulerAngles().y, 90.0f, 0.01f) << "the orbit camera's heading, level";
  EXPECT_NEAR(avatar->GetTransform().EulerAngles().x, 0.0f, 0.01f);
  EXPECT_EQ(GlobalVariables::currentPlayer.Get(), &avatar->GetGameObject());
  world.RunFor(0.2);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::IN_UFO) << "the camera still glides";
  // Moved 10 down by hand, so a second jump would be visible: it would put the avatar back at y =
  // 300.
  avatar->GetTransform().SetPosition({40.0f, 290.0f, -20.0f});
  panel->OnJumpOutClick();  // pressed again during the glide
  EXPECT_EQ(avatar->GetTransform().Position(), glm::vec3(40.0f, 290.0f, -20.0f)) << "no second jump";
  // 0.4 seconds after the press the glide is over. Only now do the state and the cameras change,
  // so code that reads the state during the glide still sees IN_UFO.
  world.RunFor(0.2);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_FREE);
  EXPECT_FALSE(orbit->ActiveSelf());
  EXPECT_TRUE(avatar->cam_tps->Enabled()) << "the flight is seen from behind";

  // Once out of the UFO the same button opens and closes the flier, and its face changes with each
  // press.
  panel->OnJumpOutClick();
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_PARASHUTE);
  EXPECT_FALSE(Face(0)->ActiveSelf());
  EXPECT_TRUE(Face(1)->ActiveSelf());
  panel->OnJumpOutClick();
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_FREE);
  EXPECT_TRUE(Face(0)->ActiveSelf());
  EXPECT_FALSE(Face(1)->ActiveSelf());
}

TEST_F(BattleRoyalePanelTest, APlayerWhoNeverJumpsIsDroppedWhereTheLandEndsAheadOfTheUfo) {
  Box("Land", {200.0f, 1.0f, 200.0f}, {0.0f, -0.5f, 0.0f});
  Box("Water", {4000.0f, 1.0f, 4000.0f}, {0.0f, -5.0f, 0.0f}, true);
  Spawn();
  // 20 units a second: over land from 25 s; the forward look (45 units ahead at this height)
  // meets the water at x = 55, at 32.75 s, long before the UFO's line ends.
  BoardUfo(-600.0f, 600.0f, 60);
  BattleRoyaleController::onWarmUpEnd.Invoke();
  // The waits add up from the start of the flight: at 24.5 s the UFO is at x = -110, short of the
  // land's edge at -100; at 25.5 s it is at -90.
  world.RunFor(24.5);
  EXPECT_FALSE(panel->IsFlyButtonActiv()) << "over water";
  world.RunFor(1.0);
  EXPECT_TRUE(panel->IsFlyButtonActiv()) << "0.2 s after land is under the UFO";
  // At 32 s the UFO is at x = 40 and looks ahead to 85, inside the edge at 100. At 33.5 s it is at
  // 70 and the look reaches 115, over water.
  world.RunFor(6.5);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::IN_UFO) << "land still ahead";
  world.RunFor(1.5);
  EXPECT_EQ(BattleRoyaleController::startPlayerState, StartState::FLY_FREE) << "dropped at the land's end";
}

TEST_F(BattleRoyalePanelTest, TheStormCountdownReadsMinutesAndSecondsWithoutHours) {
  const struct {
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the hour is dropped and "01:40" is left. A
    // full hour thus reads "00:00", and a negative time is held at zero.
    long long seconds;
    const char* text;
  } cases[] = {{3700, "01:40"}, {59, "00:59"}, {3600, "00:00"}, {0, "00:00"}, {-5, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(BattleRoyalePanel::StormCountdown(c.seconds), c.text) << c.seconds;

  ASSERT_TRUE(platform::Localization::RegisterBuiltIn("KEY,English\n1037,The storm closes in {0}\n"));
  StormController::stormState = StormController::StormState::REDUCE;
  panel->UpdateState(3700);
  EXPECT_EQ(Text(panel->_stateLabel), "The storm closes in 01:40");
  EXPECT_TRUE(panel->_stateReduceIcon->ActiveSelf());
  EXPECT_FALSE(panel->_stateWaitIcon->ActiveSelf());
  EXPECT_TRUE(panel->_changeState->ActiveSelf());
  // Fatal on purpose: back() on an empty list is undefined.
  ASSERT_FALSE(SoundPlayer::Played().empty());
  EXPECT_EQ(SoundPlayer::Played().back(), Sound::Track::Alert);

  PlayerManager_2* avatar = Spawn();
  // With the own avatar dead, the update must return without writing: 30 seconds would otherwise
  // read "00:30", but the label keeps its earlier text.
  avatar->dead = true;
  StormController::stormState = StormController::StormState::WAITREDUCE;
  panel->UpdateState(30);
  EXPECT_EQ(Text(panel->_stateLabel), "The storm closes in 01:40") << "a dead player's HUD stays";
}

TEST_F(BattleRoyalePanelTest, WithoutFiftyGemsTheDeadPlayerGoesStraightToTheFinish) {
  // The two sides of the price: 49 gems lead to the finish panel with a loss, 50 bring up the
  // offer and leave the result open.
  for (int gems : {49, 50}) {
    // The first round ends in a loss, which is held statically. Without the reset the second round
    // would start with a result already set.
    BattleRoyaleController::ResetForTests();
    BattleRoyaleController::instance = platform::Ref<BattleRoyaleController>(controller);
    finishPanel->SetActive(false);
    DataTransfer::UserData::Energy = gems;
    panel->RebirthPanel(nullptr, 7);
    const bool offered = gems == 50;
    EXPECT_EQ(panel->_rebirthButton->ActiveSelf(), offered) << gems;
    EXPECT_EQ(finishPanel->ActiveSelf(), !offered) << gems;
    EXPECT_EQ(BattleRoyaleController::Result().has_value(), !offered) << gems;
    if (offered) {
      EXPECT_EQ(Text(panel->_rebirthGemValue), "50");
      EXPECT_TRUE(panel->_buttonBack->ActiveSelf());
    } else {
      EXPECT_EQ(BattleRoyaleController::Result(), MatchResult::Lose);
      EXPECT_EQ(BattleRoyaleController::playerState, BattleRoyaleController::PlayerState::MATCH_OVER);
    }
  }
}

TEST_F(BattleRoyalePanelTest, TheRebirthIsChargedOnceAndOnlyWhenFivePlayersAreStillAliveAtItsEnd) {
  Box("Land", {400.0f, 1.0f, 400.0f}, {0.0f, -0.5f, 0.0f});
  world.Step();
  // The radius is left as it is, and the checks below expect the reborn player at this centre,
  // which lies over the land (x and z from -200 to 200).
  storm->currentZone.plannedPosX = 100.0f;
  storm->currentZone.plannedPosZ = 50.0f;
  const struct {
    int aliveAtEnd;
    bool reborn;
  } cases[] = {{4, false}, {5, true}};
  for (const auto& c : cases) {
    BattleRoyaleController::ResetForTests();
    BattleRoyaleController::instance = platform::Ref<BattleRoyaleController>(controller);
    finishPanel->SetActive(false);
    // Placed far below the land, so a height above -1 afterwards can't come from the old position.
    PlayerManager_2* avatar = Spawn({0.0f, -50.0f, 0.0f});
    avatar->dead = true;
    DataTransfer::UserData::Energy = 80;
    RoyalRebirthData::SetAmount(2);
    // Six are alive when the offer is made, enough in both rounds. The number is changed during
    // the countdown, so the outcome shows that the count at its end decides.
    Alive(6);
    panel->RebirthPanel(nullptr, 4);
    panel->Rebirth();
    world.RunFor(2.5);
    panel->Rebirth();  // pressed again during the countdown
    EXPECT_TRUE(panel->_rebirthInfoPanel->ActiveSelf());
    Alive(c.aliveAtEnd);
    world.RunFor(4.0);
    EXPECT_FALSE(panel->RebirthCountdownRunning());
    EXPECT_EQ(Text(panel->_rebirthInfoTimer), "0");
    // One rebirth costs 50 gems and one of the stored amount: 80 becomes 30 and 2 becomes 1,
    // despite the second press. With four alive nothing is charged.
    EXPECT_EQ(DataTransfer::UserData::Energy, c.reborn ? 30 : 80) << c.aliveAtEnd << " alive";
    EXPECT_EQ(RoyalRebirthData::Amount(), c.reborn ? 1 : 2);
    EXPECT_EQ(BattleRoyaleController::playerLiveState == BattleRoyaleController::PlayerLiveState::Rebirth, c.reborn);
    EXPECT_EQ(avatar->dead, !c.reborn);
    EXPECT_EQ(finishPanel->ActiveSelf(), !c.reborn);
    EXPECT_EQ(BattleRoyaleController::Result().has_value(), !c.reborn);
    if (c.reborn) {
      const glm::vec3 at = avatar->GetTransform().Position();
      EXPECT_NEAR(at.x, 100.0f, 0.01f) << "in the storm's circle";
      EXPECT_NEAR(at.z, 50.0f, 0.01f);
      EXPECT_GT(at.y, -1.0f) << "above the ground";
    }
    platform::Object::Destroy(&avatar->GetGameObject());
    // Destruction is followed by a step, so the old avatar is gone before the next round spawns
    // its own.
    world.Step();
  }
}

TEST_F(BattleRoyalePanelTest, TheRebirthPointLiesInTheCircleOnGroundThatIsNoDamageZone) {
  // The circle of radius 100 round (300, -200) holds an island east of its centre; the rest is
  // water, and an empty sea has no ground at all.
  Box("Island", {60.0f, 1.0f, 200.0f}, {350.0f, 1.5f, -200.0f});
  platform::GameObject* water = Box("Water", {4000.0f, 1.0f, 4000.0f}, {0.0f, -5.0f, 0.0f}, true);
  world.Step();
  storm->currentZone.plannedPosX = 300.0f;
  storm->currentZone.plannedPosZ = -200.0f;
  storm->currentZone.radius = 100.0f;
  // The position is drawn at random, so one good result would prove little; the limits are checked
  // over 40 draws.
  for (int i = 0; i < 40; ++i) {
    const glm::vec3 at = panel->GetRandomRebirthPosition();
    // Bullet rounds a box's edges by its collision margin (4 cm): a ray that close to the
    // island's edge meets the rounding a little lower.
    EXPECT_NEAR(at.y, 12.0f, 0.045f) << "on the island, raised by 10, at " << at.x << ", " << at.z;
    EXPECT_LE(std::hypot(at.x - 300.0f, at.z + 200.0f), 100.0f + 0.01f);
    EXPECT_GE(at.x, 320.0f - 0.01f);
  }

  // Only the centre has ground: the draws give up and take it, rather than drawing forever.
  platform::Object::Destroy(platform::GameObject::Find("Island"));
  Box("Rock", {2.0f, 1.0f, 2.0f}, {300.0f, 3.5f, -200.0f});
  world.Step();
  const glm::vec3 centre = panel->GetRandomRebirthPosition();
  EXPECT_NEAR(centre.y, 14.0f, 0.01f);
  // A lucky draw may still hit the rock away from its centre. Its half-diagonal is about 1.41, so
  // 1.5 covers its whole top.
  EXPECT_LE(std::hypot(centre.x - 300.0f, centre.z + 200.0f), 1.5f);

  // Water everywhere: the player stays where he is.
  platform::Object::Destroy(platform::GameObject::Find("Rock"));
  (void)water;
  // Spawned well outside the circle, so getting exactly this position back can only be the
  // fallback.
  PlayerManager_2* avatar = Spawn({700.0f, 20.0f, 9.0f});
  world.Step();
  EXPECT_EQ(panel->GetRandomRebirthPosition(), avatar->GetTransform().Position());
}

TEST_F(BattleRoyalePanelTest, TheBackButtonDuringTheCountdownEndsTheMatchWithoutARebirth) {
  PlayerManager_2* avatar = Spawn();
  avatar->dead = true;
  DataTransfer::UserData::Energy = 50;
  // 50 gems and eight alive would be enough for a rebirth, so it is the back button alone that
  // prevents it.
  Alive(8);
  panel->RebirthPanel(nullptr, 3);
  panel->Rebirth();
  world.RunFor(2.0);
  panel->BackToFinish();
  // Runs well past the moment the countdown would have ended, to show that it was stopped and does
  // not charge or revive later.
  world.RunFor(5.0);
  EXPECT_EQ(DataTransfer::UserData::Energy, 50);
  EXPECT_TRUE(avatar->dead);
  EXPECT_EQ(BattleRoyaleController::Result(), MatchResult::Lose);
  EXPECT_TRUE(finishPanel->ActiveSelf());
  EXPECT_FALSE(panel->_rebirthInfoPanel->ActiveSelf());
}

TEST_F(BattleRoyalePanelTest, TheControllerShowsAFinalDeathThroughThePanel) {
  EXPECT_EQ(controller->GetTimerLabel(), panel->_labelTimer.Get()) << "the clock writes the panel's label";
  Alive(3);
  controller->OnDeath();
  EXPECT_FALSE(panel->_buttonCraft->ActiveSelf());
  EXPECT_TRUE(observer->GetGameObject().ActiveSelf());
  // Three players are still alive, so the own player comes in fourth; the dead ones in the list
  // don't count.
  EXPECT_EQ(observer->_place, 4);
  // The loss is checked after a wait, not directly after OnDeath, while the craft button and the
  // observer panel have already changed by then.
  world.RunFor(3.5);
  EXPECT_EQ(BattleRoyaleController::Result(), MatchResult::Lose);
}

TEST_F(BattleRoyalePanelTest, TheHudFollowsTheMatchPhasesAndTheDeath) {
  EXPECT_EQ(SetupObjectQualityEffects::currentFarValues, BattleRoyalePanel::WarmUpFar);
  Alive(6);
  // The counter is read a little over a second after the list changes, to give the panel time to
  // refresh. It shows the 6 alive, not the 9 listed.
  world.RunFor(1.1);
  EXPECT_EQ(Text(panel->_lastPlayers), "6");
  BattleRoyaleController::onWarmUpEnd.Invoke();
  EXPECT_EQ(SetupObjectQualityEffects::currentFarValues, BattleRoyalePanel::MatchFar);
  EXPECT_EQ(Text(panel->_labelTimer), "00:00");

  panel->OnCraftClick();
  ASSERT_FALSE(MenuEvents::Requests().empty());
  EXPECT_EQ(MenuEvents::Requests().back().type, MenuType::BattleRoyaleCraft);
  // Opening the craft menu leaves the button in place; it is the death event that hides it,
  // together with the minimap indicator.
  EXPECT_TRUE(panel->_buttonCraft->ActiveSelf());
  Events::OnMyPlayerDeath();
  EXPECT_FALSE(panel->_buttonCraft->ActiveSelf());
  EXPECT_FALSE(panel->_minimapIndicator->GetGameObject().ActiveSelf());

  Events::MatchCompleted();
  EXPECT_EQ(Text(panel->_labelTimer), "--:--");
  platform::Object::Destroy(&panel->GetGameObject());
  // The step lets the destruction take effect: the panel then puts the view distance back to its
  // default and clears its instance. The panel pointer must not be used from here on.
  world.Step();
  EXPECT_EQ(SetupObjectQualityEffects::currentFarValues, BattleRoyalePanel::DefaultFar);
  EXPECT_FALSE(BattleRoyalePanel::Instance());
}

}  // namespace
