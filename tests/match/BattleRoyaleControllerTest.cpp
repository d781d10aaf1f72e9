// The battle-royale match controller on its own client: the rebirth offer after the own
// death, the reward stage chosen at the end of the player's match, the observer countdown
// that ends it, and the respawn screen of the modes with respawns.
#include <gtest/gtest.h>

#include <memory>

#include "core/ConfigLoader.h"
#include "core/Events.h"
#include "core/GetServerDateTime.h"
#include "core/ServiceCallLog.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/RoyalRebirthData.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserData.h"
#include "tests/server/userdata/UserDataWireFixture.h"
#include "platform/render/Camera.h"
#include "ui/ObserverPanel.h"
#include "ui/OverviewCamera.h"
#include "ui/RespawnPanel.h"

namespace {

using Stage = BattleRoyaleController::WinnerStage;
using StartState = BattleRoyaleController::StartPlayerState;

// Drives a controller directly and reads the result from its members and from static state such as
// isObserve, playerState and Result(). SetUp fixes the clock, the winners table and the gems, then
// publishes a fresh controller as the static instance, and the tests set up a player list before
// they report a death or the end of the match. Static values outlive a single case, so the
// table-driven tests reset or rebuild what the next case reads.
class BattleRoyaleControllerTest : public UserDataWireFixture {
 protected:
  void SetUp() override {
    UserDataWireFixture::SetUp();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    GetServerDateTime::dtm = DateTime(2026, 5, 10, 12, 0, 0);
    // The rows are thresholds: a loser gets the highest one his share of beaten players reaches,
    // so 80 percent earns 20. The row of 100 is the one a win takes.
    ConfigLoader::ConfigData()["BattleRoyaleWinners"] =
        R"([{"percent":25,"reward":5},{"percent":50,"reward":10},{"percent":75,"reward":20},{"percent":100,"reward":40}])";
    DataTransfer::UserData::Energy = 50;
    controller = platform::GameObject::Create("Battle")->AddComponent<BattleRoyaleController>();
    BattleRoyaleController::instance = platform::Ref<BattleRoyaleController>(controller);
    world->Step();
  }
  void TearDown() override {
    // The configuration is shared by the whole process, so the winners table must not reach the
    // next test.
    ConfigLoader::ConfigData().clear();
    UserDataWireFixture::TearDown();
  }
  // `count` players in the match, the first `dead` of them dead.
  void Players(int count, int dead = 0) {
    // Clearing first makes a second call replace the list, which lets a test shrink the match
    // between two deaths.
    controller->ActivePlayerList.clear();
    for (int i = 0; i < count; ++i) {
      auto player = std::make_shared<VirtualPlayer>();
      player->Id = std::to_string(i + 1);
      player->IsDead = i < dead;
      controller->ActivePlayerList.push_back(player);
    }
  }
  void RebirthsLeft(int amount) {
    // The canned reply has to be in place before Load asks for it. Its last rebirth is derived
    // from the fixed clock, so the answer does not depend on the day the test runs.
    replies["api/Legacy/BattleRoyale/Ressurect/Get"] =
        Ok(R"("Value":{"Amount":)" + std::to_string(amount) + R"(,"Last":")" +
           (GetServerDateTime::dtm - TimeSpan(0, 1, 0, 0)).Platform().ToIsoString() + R"("})");
    Run(RoyalRebirthData::Load());
  }

  BattleRoyaleController* controller = nullptr;
};

// An offer needs four things together: 5 to 15 players alive, at least 50 gems, a rebirth left and
// no rebirth yet in this match. The rows sit on both sides of the limits, 4 against 5, 15 against
// 16 and 49 gems against 50.
TEST_F(BattleRoyaleControllerTest, ARebirthIsOfferedWithFiveToFifteenAliveOnceAndForFiftyGems) {
  const struct {
    int alive;
    int gems;
    int rebirthsLeft;
    bool reborn;
    bool offered;
  } cases[] = {
      {4, 50, 1, false, false}, {5, 50, 1, false, true},  {15, 50, 1, false, true}, {16, 50, 1, false, false},
      {8, 49, 1, false, false}, {8, 50, 0, false, false}, {8, 50, 1, true, false},
  };
  for (const auto& c : cases) {
    controller->ResetMode();
    // Three dead are added so that the alive count differs from the list's size: 5 alive means 8
    // in the list.
    Players(c.alive + 3, 3);
    DataTransfer::UserData::Energy = c.gems;
    RebirthsLeft(c.rebirthsLeft);
    if (c.reborn) BattleRoyaleController::playerLiveState = BattleRoyaleController::PlayerLiveState::Rebirth;
    controller->AfterRebirth();  // the offer of the previous case is gone
    controller->OnDeath();
    EXPECT_EQ(controller->RebirthPanelActive(), c.offered) << c.alive << " alive";
    // The place is one behind those still alive: with 5 alive out of 8 it is 6, not 8.
    EXPECT_EQ(controller->myPlace, c.alive + 1);
    EXPECT_EQ(BattleRoyaleController::isObserve, c.offered);
    // The flag is static, and a true left by an offered case would spoil the next one that expects
    // no offer.
    BattleRoyaleController::isObserve = false;
  }
}

// The death that ended the match is told again, delayed, after the winner has left the room:
// the loser keeps the place (and the panel the reward) the end gave him, not first place.
TEST_F(BattleRoyaleControllerTest, ADeathToldAfterTheMatchEndedKeepsThePlace) {
  Players(2, 1);
  // One of two players is alive, so the place is 1 + 1 = 2.
  controller->OnDeath();
  ASSERT_EQ(controller->myPlace, 2);
  BattleRoyaleController::MatchOver(MatchResult::Lose);
  // Nobody is alive now, so counting again would give 0 + 1 = 1, first place for the loser.
  Players(1, 1);  // the winner is gone, the dead loser alone in the list
  controller->OnDeath();
  EXPECT_EQ(controller->myPlace, 2);
}

// The share counts the player himself and is rounded to two decimals: place 5 of 20 gives (20 - 5
// + 1) / 20 = 80, and place 2 of 3 gives 66.67. A win and a draw report a share of 0; the win
// still takes the stage of 100, while the draw gets nothing whatever the place.
TEST_F(BattleRoyaleControllerTest, TheStageFollowsTheShareOfPlayersBeaten) {
  const std::vector<Stage> stages = BattleRoyaleController::ReadStages();
  ASSERT_EQ(stages.size(), 4u);
  const struct {
    MatchResult result;
    int players;
    int place;
    double share;
    int reward;
  } cases[] = {
      {MatchResult::Lose, 20, 5, 80.0, 20}, {MatchResult::Lose, 20, 20, 5.0, 0},  {MatchResult::Lose, 20, 16, 25.0, 5},
      {MatchResult::Lose, 3, 2, 66.67, 10}, {MatchResult::Win, 20, 1, 0.0, 40},   {MatchResult::Draw, 20, 5, 0.0, 0},
  };
  for (const auto& c : cases) {
    // No row expects -1, so the comparison also proves that ChooseStage writes the share for a win
    // and a draw.
    double share = -1;
    const Stage stage = BattleRoyaleController::ChooseStage(c.result, c.players, c.place, stages, share);
    EXPECT_DOUBLE_EQ(share, c.share) << c.place << " of " << c.players;
    EXPECT_EQ(stage.reward, c.reward) << c.place << " of " << c.players;
  }
  double share = 0;
  EXPECT_EQ(BattleRoyaleController::ChooseStage(MatchResult::Win, 20, 1, {{50, 10}}, share).reward, 0)
      << "no stage of 100: a win without reward";
}

// Place 2 of 20 beats 95 percent, which reaches the stage of 75 and its reward of 20. A rebirth
// doubles that to 40 and returns 50 gems, but only for second place; place 3 keeps the plain 20. A
// player still in free fall when the match ends gets no reward.
TEST_F(BattleRoyaleControllerTest, ARebornRunnerUpGetsTheGemsBackOnceAndADoubledReward) {
  const struct {
    int place;
    BattleRoyaleController::PlayerLiveState live;
    StartState start;
    int reward;
    int gems;
  } cases[] = {
      {2, BattleRoyaleController::PlayerLiveState::Rebirth, StartState::INBATTLE, 40, 100},
      {3, BattleRoyaleController::PlayerLiveState::Rebirth, StartState::INBATTLE, 20, 50},
      {2, BattleRoyaleController::PlayerLiveState::NonRebirth, StartState::INBATTLE, 20, 50},
      {2, BattleRoyaleController::PlayerLiveState::NonRebirth, StartState::FLY_FREE, 0, 50},
  };
  for (const auto& c : cases) {
    // The end of a match is taken once per controller, so each row needs a new one. The step lets
    // the destruction finish before the replacement is published.
    platform::Object::Destroy(&controller->GetGameObject());
    world->Step();
    controller = platform::GameObject::Create("Battle")->AddComponent<BattleRoyaleController>();
    BattleRoyaleController::instance = platform::Ref<BattleRoyaleController>(controller);
    world->Step();
    Players(20);
    // The number of players at the start is taken here, so the list must be filled before the
    // warm-up ends.
    controller->WarmUpOver();
    ASSERT_EQ(controller->PlayersOnStart(), 20);
    DataTransfer::UserData::Energy = 50;
    controller->myPlace = c.place;
    BattleRoyaleController::playerLiveState = c.live;
    BattleRoyaleController::startPlayerState = c.start;
    int completed = 0;
    // The listener captures a local counter by reference and must be removed before the row's
    // scope closes.
    Events::OnMatchCompleted += {ListenerKey::Slot(this, 0), [&completed] { ++completed; }};
    BattleRoyaleController::MatchOver(MatchResult::Lose);
    BattleRoyaleController::MatchOver(MatchResult::Lose);  // the watchdog after the observer screen
    Events::OnMatchCompleted.Remove(ListenerKey::Slot(this, 0));
    EXPECT_EQ(controller->Reward().reward, c.reward) << "place " << c.place;
    // A second refund from the repeated MatchOver would show as 150 in the first row.
    EXPECT_EQ(DataTransfer::UserData::Energy, c.gems) << "place " << c.place;
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(BattleRoyaleController::playerState, BattleRoyaleController::PlayerState::MATCH_OVER);
  }
}

TEST_F(BattleRoyaleControllerTest, TheObserverScreenEndsTheMatchThreeSecondsLater) {
  for (int place : {1, 4}) {
    BattleRoyaleController::instance = {};
    // The first pass ends with a win; if that result survived, the second pass would fail its
    // check at 2.9 seconds.
    BattleRoyaleController::ResetForTests();
    platform::GameObject* object = platform::GameObject::Create("Observer");
    auto* panel = object->AddComponent<ObserverPanel>();
    panel->_labelResult = platform::GameObject::Create("Label")->AddComponent<platform::UILabel>();
    world->Step();
    panel->ObserveRespawn(place);
    EXPECT_EQ(panel->_labelResult->Text(), "0942 #" + std::to_string(place));
    object->SetActive(false);  // the countdown goes on without the panel
    // The two runs bracket the three seconds: no result at 2.9, a result at 3.1.
    world->RunFor(2.9);
    EXPECT_FALSE(BattleRoyaleController::Result().has_value());
    world->RunFor(0.2);
    EXPECT_EQ(BattleRoyaleController::Result(), place == 1 ? MatchResult::Win : MatchResult::Lose);
    platform::Object::Destroy(object);
  }
}

// Three timings are covered: the button comes before the forced respawn, the forced respawn comes
// before the button, and with neither key set the respawn comes almost at once.
TEST_F(BattleRoyaleControllerTest, TheRespawnButtonCountsDownThenWorksAndTheRespawnComesByItself) {
  const struct {
    const char* button;
    const char* force;
    double respawnBy;
  } cases[] = {{"5", "10", 10.1}, {"5", "2", 2.1}, {nullptr, nullptr, 0.02}};
  for (const auto& c : cases) {
    ConfigLoader::ConfigData().clear();
    // A null leaves the key out altogether, which is the case without configuration, not an empty
    // value.
    if (c.button) ConfigLoader::ConfigData()[RespawnPanel::TIME_TO_BUTTON_ACTIVE_KEY] = c.button;
    if (c.force) ConfigLoader::ConfigData()[RespawnPanel::FORCE_RESPAWN_DELAY_KEY] = c.force;
    platform::GameObject* object = platform::GameObject::Create("Respawn");
    auto* panel = object->AddComponent<RespawnPanel>();
    panel->_timer = platform::GameObject::Create("Timer")->AddComponent<platform::UILabel>();
    panel->_forceRespawn = platform::GameObject::Create("Button")->AddComponent<platform::UILabel>();
    int replays = 0;
    // Only the "Replay" message counts, and the sum would show a respawn sent twice.
    Events::broadcastString += {ListenerKey::Slot(this, 1), [&replays](const std::string& m) { replays += m == "Replay"; }};
    panel->StartRespawn();
    if (c.button && std::string(c.force) == "10") {
      EXPECT_EQ(panel->_timer->Text(), "00:05");
      world->RunFor(0.3);
      // The label drops the fraction: 4.7 seconds left reads as 00:04.
      EXPECT_EQ(panel->_timer->Text(), "00:04");
      world->RunFor(5.0);
      EXPECT_TRUE(panel->ButtonActive());
      EXPECT_EQ(panel->_timer->Text(), "0090");
      EXPECT_EQ(replays, 0);
    }
    // The first row has already run 0.3 + 5.0 seconds, so 10.1 - 5.3 = 4.8 remain. The null test
    // on the button comes first because a string cannot be built from a null pointer.
    world->RunFor(c.respawnBy - (c.button && std::string(c.force) == "10" ? 5.3 : 0.0));
    EXPECT_EQ(replays, 1) << (c.force ? c.force : "no keys");
    EXPECT_FALSE(object->ActiveSelf());
    if (c.force && std::string(c.force) == "2") {
      EXPECT_FALSE(panel->ButtonActive()) << "respawned before the button";
    }
    Events::broadcastString.Remove(ListenerKey::Slot(this, 1));
    platform::Object::Destroy(object);
  }
}

TEST_F(BattleRoyaleControllerTest, TheOverviewCameraComesOnWhenTheMatchCompletes) {
  platform::Camera* camera = platform::GameObject::Create("Overview")->AddComponent<platform::Camera>();
  platform::GameObject* holder = platform::GameObject::Create("OverviewHolder");
  // The camera is assigned before the first step, after which the holder is expected to have
  // switched it off.
  holder->AddComponent<OverviewCamera>()->_overviewCamera = camera;
  world->Step();
  EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
  Events::MatchCompleted();
  EXPECT_TRUE(camera->GetGameObject().ActiveSelf());
  platform::Object::Destroy(holder);
  world->Step();
  // Switched off by hand, so that a listener left behind by the destroyed holder would show by
  // switching it on again.
  camera->GetGameObject().SetActive(false);
  Events::MatchCompleted();  // no longer listening
  EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
}

}  // namespace
