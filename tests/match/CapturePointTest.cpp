// The capture-point mode on the in-process room server: the master's capture rules, the state
// sent to the other clients, the calls taken only from the master, the result, and the HUD
// panel with its personal reward.
#include <cmath>

#include "../rooms/RoomsTestSupport.h"
#include "builder/PointFinder.h"
#include "core/GameModules.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScenes.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "match/BattleController.h"
#include "match/CapturePointController.h"
#include "match/CapturePointSync.h"
#include "match/SceneStuff.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/NetworkView.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UISprite.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/TargetableObject.h"
#include "server/TestParams.h"
#include "ui/UIRunningLight.h"
#include "ui/hud/CapturePointPanel.h"

namespace rooms_test {
namespace {

using platform::RealtimeArgs;
using platform::RealtimeTable;
using platform::RealtimeValue;
using platform::SharedRealtime;
using State = SyncData::PointState;

// Seconds handed to the rules in each direct call. Fifty steps make a second, so the 3 s capture
// takes about 150 steps and the 80 s of holding about 4000.
constexpr float kStep = 0.02f;

// Runs three clients of one room in a single process: the program's own client as master, and a
// raw client each for blue and red. sync_ is the master's copy of the synchroniser and Remote() is
// blue's, so a test changes one and looks for the effect on the other.
class CapturePointTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    CapturePointSync::RegisterTemplate();
    // The mode has to be set before Room() activates the capture objects, because those wake only
    // in the capture-point mode.
    ModeController::SetModeGame(GameMode::Capture_Point);
  }
  // The debug flag and the test switches are global, so a test that sets them would change the
  // ones after it if they were not put back here.
  void TearDown() override {
    GlobalVariables::debug = false;
    TestParams::ResetForTests();
    RoomsFixture::TearDown();
  }

  // The team travels as a custom property, with 1 for blue and 2 for red. The other clients see it
  // only after the network has been pumped, so callers wait before they rely on it.
  static void SetTeam(const platform::PlayerPtr& player, int team) {
    RealtimeTable props;
    props.Set(RealtimeValue(PhotonKeys::PLAYER_TEAM), RealtimeValue(int32_t{team}));
    player->SetCustomProperties(props);
  }

  // The program's client (team `myTeam`) is the master of room "Match"; one raw client of
  // each team joins; the map's capture objects stand at the origin and the synchroniser is
  // live on both sides.
  void Room(int myTeam = 1) {
    // Each stage answers asynchronously, so the helper waits for the lobby before creating the
    // room and for the room before touching its own player.
    SharedRealtime().SetAuthUserId("me");
    ASSERT_TRUE(SharedRealtime().Connect(kAppVersion));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    ASSERT_TRUE(SharedRealtime().CreateRoom("Match", ListedRoom(6, "Fort")));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InRoom(); }));
    SetTeam(SharedRealtime().LocalPlayer(), myTeam);
    // The own team is kept in two places, the player's property and this global, and both must
    // agree.
    GlobalVariables::myTeam = myTeam;
    blue_ = Other("blue", "Blue");
    red_ = Other("red", "Red");
    // The others join one after the other, each only once the previous one is inside, so the order
    // of the actors in the room is fixed.
    for (auto& other : {blue_, red_}) {
      ASSERT_TRUE(other->JoinRoom("Match"));
      ASSERT_TRUE(PumpUntil([&] { return other->InRoom(); }));
    }
    SetTeam(blue_->LocalPlayer(), 1);
    SetTeam(red_->LocalPlayer(), 2);
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().PlayerList().size() == 3; }));
    Settle(0.1);

    platform::GameObject* stuff = platform::GameObject::Create("CapturePointStuff");
    // The object stays inactive while its fields are filled. Its component therefore wakes only at
    // SetActive(true) below, when the totem, the materials and the renderer are all in place.
    stuff->SetActive(false);
    scene_ = stuff->AddComponent<SceneStuff>();
    scene_->totem = &platform::GameObject::Create("Totem")->GetTransform();
    scene_->materialFree = std::make_shared<platform::Material>();
    scene_->materialRed = std::make_shared<platform::Material>();
    scene_->materialBlue = std::make_shared<platform::Material>();
    renderer_ = platform::GameObject::Create("Circle")->AddComponent<platform::MeshRenderer>();
    scene_->thingsToSetColoredMaterial.push_back(renderer_);
    stuff->SetActive(true);
    // The own instance can exist before blue has its copy, so all three conditions are awaited.
    // Remote() may return null until then and is checked before it is used.
    ASSERT_TRUE(PumpUntil([this] { return CapturePointSync::instance && Remote() && Remote()->inGame; }));
    sync_ = CapturePointSync::instance;
  }

  // The synchroniser's copy on the blue raw client: another client of the room.
  CapturePointSync* Remote() const {
    // All clients' copies live in the same world, so a search by type finds several; the client
    // each copy belongs to tells them apart.
    for (CapturePointSync* copy : platform::Object::FindObjectsOfType<CapturePointSync>())
      if (copy->Client() == blue_.get()) return copy;
    return nullptr;
  }
  // A targetable avatar of that client's player standing at `at`.
  TargetableObject* Avatar(const std::shared_ptr<platform::RealtimeClient>& client, glm::vec3 at) {
    // The actor number in the name, as in "Player3_avatar", is the only thing here that links the
    // object to the client's player, so the form of the name matters.
    auto* object = platform::GameObject::Create("Player" + std::to_string(client->LocalPlayer()->ActorNumber()) + "_avatar");
    object->GetTransform().SetPosition(at);
    auto* target = object->AddComponent<TargetableObject>();
    // One frame lets the new component start before a test runs the rules on it.
    world_.Step();
    return target;
  }
  // Rule steps of kStep seconds until `done` (at most `limit` steps); the steps taken.
  int StepRules(const std::function<bool()>& done, int limit) {
    // Calls the rules directly, so no frames pass between the steps. The condition is tested
    // before each step: if it already holds the result is 0, and a condition that is never true
    // runs exactly `limit` steps, which tests use to let time pass.
    int steps = 0;
    while (!done() && steps < limit) {
      sync_->CheckPoint(kStep);
      ++steps;
    }
    return steps;
  }
  // Counts the calls of that name the blue client's copy receives.
  int* Count(const char* method) {
    // The counter is shared between the registered handler and counters_, so the plain pointer
    // returned here stays valid as long as the fixture does.
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    // Serves only as the owner of the registered call. It is disabled because it is not an avatar
    // that should take part in the match.
    auto* listener = Remote()->GetGameObject().AddComponent<TargetableObject>();
    listener->SetEnabled(false);
    Remote()->GetComponent<platform::NetworkView>()->RegisterCall(
        method, *listener, [counter](const RealtimeArgs&, const platform::MessageInfo&) { ++*counter; });
    return counter.get();
  }
  // Frames with every raw client serviced in each.
  void Frames(int count) {
    // The raw clients do not run with the world, so each frame services them by hand; otherwise
    // their messages would pile up until the next wait.
    for (int i = 0; i < count; ++i) {
      world_.Step();
      for (auto& client : others_) client->Service();
    }
  }

  std::shared_ptr<platform::RealtimeClient> blue_, red_;
  SceneStuff* scene_ = nullptr;
  platform::MeshRenderer* renderer_ = nullptr;
  CapturePointSync* sync_ = nullptr;
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(CapturePointTest, RedAloneCapturesInAbout3SecondsThenWinsByProgressAfter80MoreAndEndsOnce) {
  Room();
  // Counting starts before the mode is switched on, so no "EndGame" can be missed.
  int* endGames = Count("EndGame");
  bool completed = false;
  // The handler refers to a local variable, so it is registered under a key and removed by that
  // key at the end of the test.
  Events::OnMatchCompleted += {ListenerKey::Slot(this, 0), [&] { completed = true; }};
  sync_->ActivateMode(true);
  Avatar(red_, {1.0f, 0.0f, 1.0f});
  // The state turns red in the very first step, while the capture itself still has to fill. The
  // two are separate values.
  sync_->CheckPoint(kStep);
  EXPECT_EQ(sync_->data.pointState, State::RED) << "red alone takes the point at once";
  EXPECT_TRUE(sync_->data.hasRed);
  const int captureSteps = StepRules([&] { return sync_->data.captured >= 1.0f; }, 1000);
  // The tolerance of 0.05 s is two and a half steps, which also covers the single step taken
  // before the counting began.
  EXPECT_NEAR(captureSteps * kStep, 1.0f / CapturePointSync::CAPTURE_SPEED, 0.05f);
  const int holdSteps = StepRules([&] { return sync_->data.progressRed >= 1.0f; }, 10000);
  EXPECT_NEAR(holdSteps * kStep, 80.0f, 0.1f);
  EXPECT_TRUE(sync_->EndRequested());
  // Two more seconds of rules with full progress give a repeated end every chance to be sent
  // before the calls are counted.
  StepRules([] { return false; }, 100);  // the progress stays full
  ASSERT_TRUE(PumpUntil([&] { return completed && *endGames > 0; }));
  // Waiting for a count above 0 would stop at the first message; this extra time lets a second one
  // arrive and be noticed.
  Settle(0.3);
  EXPECT_EQ(*endGames, 1) << "the master sends \"EndGame\" once, not every frame";
  EXPECT_TRUE(Remote()->EndRequested());
  Events::OnMatchCompleted.Remove(ListenerKey::Slot(this, 0));
}

TEST_F(CapturePointTest, ContestFreesThePointAndResetsTheCaptureButNeverTheProgress) {
  Room();
  sync_->ActivateMode(true);
  TargetableObject* red = Avatar(red_, {0.0f, 0.0f, 2.0f});
  StepRules([&] { return sync_->data.captured >= 1.0f; }, 1000);
  // Ten seconds of holding, about an eighth of the 80 s needed, so there is progress to lose but
  // the match is far from over.
  StepRules([] { return false; }, 500);
  const float redProgress = sync_->data.progressRed;
  ASSERT_GT(redProgress, 0.0f);

  // Red leaves: the held point keeps its capture, progress pauses.
  red->GetGameObject().SetActive(false);
  // A whole second with nobody on the point: the capture neither decays nor grows, and the
  // progress stands still.
  StepRules([] { return false; }, 50);
  EXPECT_FLOAT_EQ(sync_->data.captured, 1.0f);
  EXPECT_FLOAT_EQ(sync_->data.progressRed, redProgress);
  EXPECT_FALSE(sync_->data.hasRed);
  red->GetGameObject().SetActive(true);
  // A single step is enough to see the progress move again. If the capture had been lost it would
  // take about 3 s to refill first.
  sync_->CheckPoint(kStep);
  EXPECT_GT(sync_->data.progressRed, redProgress) << "no new capture is needed";

  // Blue enters: the point is free at once and the capture restarts; red's progress stays.
  const float before = sync_->data.progressRed;
  Avatar(blue_, {0.0f, 0.0f, -2.0f});
  sync_->CheckPoint(kStep);
  EXPECT_EQ(sync_->data.pointState, State::FREE);
  // The first step with both teams present frees the point; the capture is compared only after
  // this second step.
  sync_->CheckPoint(kStep);
  EXPECT_FLOAT_EQ(sync_->data.captured, 0.0f);
  EXPECT_GE(sync_->data.progressRed, before);
  EXPECT_EQ(sync_->data.pointState, State::FREE) << "both present keep it free";
}

TEST_F(CapturePointTest, OnlyPlayersWithinTheHeightBandAndAliveCount) {
  Room();
  sync_->ActivateMode(true);
  TargetableObject* red = Avatar(red_, {0.0f, 0.0f, 0.0f});
  struct Case {
    glm::vec3 at;
    bool counts;
  };
  // The cases bracket each edge. Below, -0.6 is out and -0.4 is in; above, 3.9 is in and 4.0 is
  // already out. Sideways 6.4 is in and 6.6 is out, on either side of the 6.5 radius. Presence is
  // worked out anew in every step, so the cases need no reset between them.
  for (const Case& c : {Case{{0, -0.6f, 0}, false}, Case{{0, 4.0f, 0}, false}, Case{{0, 3.9f, 0}, true},
                        Case{{0, -0.4f, 0}, true}, Case{{6.6f, 0, 0}, false}, Case{{6.4f, 0, 0}, true}}) {
    red->GetTransform().SetPosition(c.at);
    sync_->CheckPoint(kStep);
    EXPECT_EQ(sync_->data.hasRed, c.counts) << c.at.x << " " << c.at.y;
  }
  // Back to the centre, so that position cannot be the reason why the player stops counting below.
  red->GetTransform().SetPosition(glm::vec3(0.0f));
  RealtimeTable dead;
  dead.Set(RealtimeValue(PhotonKeys::PLAYER_IS_DEAD), RealtimeValue(true));
  red_->LocalPlayer()->SetCustomProperties(dead);
  // Waits until the property is visible through the avatar's own player, since the master judges
  // by its own view and not by red's.
  ASSERT_TRUE(PumpUntil([&] { return PropManager::GetPlayerBool(red->photonPlayer(), PhotonKeys::PLAYER_IS_DEAD); }));
  sync_->CheckPoint(kStep);
  EXPECT_FALSE(sync_->data.hasRed) << "a defeated player does not hold the point";
}

TEST_F(CapturePointTest, OthersReceiveTheStateEvery300MillisecondsOnlyFromTheCurrentMaster) {
  Room();
  int* syncs = Count("SynchronizeGame");
  sync_->ActivateMode(true);
  Avatar(red_, {0.0f, 0.0f, 0.0f});
  Frames(6);
  // Counts from here on, so messages sent while the mode was starting do not enter the rate.
  const int start = *syncs;
  // 180 frames are 3 s of game time at 60 frames a second. At one message per 0.3 s that makes 10,
  // and the margin of 2 allows for where in an interval the count began.
  Frames(180);
  // The 3 s of frames took a moment of real time: let what they sent arrive without more
  // game time passing.
  testsupport::StepUntil(
      [this] {
        platform::SharedRealtime().Service();
        for (auto& client : others_) client->Service();
      },
      [&] { return *syncs - start >= 10; }, std::chrono::seconds(2));
  ASSERT_TRUE(PumpUntil([&] { return Remote()->data.pointState == State::RED; }));
  EXPECT_NEAR(*syncs - start, 10, 2) << "3 s of frames at one message per 0.3 s";
  // The copy may be one interval behind. In 0.3 s a capture of about 3 s grows by roughly 0.1, so
  // 0.2 leaves room for that delay.
  EXPECT_NEAR(Remote()->data.captured, sync_->data.captured, 0.2f);

  // A state from a client that is not the master is dropped.
  RealtimeArgs fake = SyncData{State::BLUE, 1.0f, 0.0f, true, false, 1.0f}.GetModeData();
  Remote()->GetComponent<platform::NetworkView>()->Call("SynchronizeGame", platform::CallTarget::Others, fake);
  Remote()->GetComponent<platform::NetworkView>()->Call("EndGame", platform::CallTarget::Others);
  Settle(0.2);
  EXPECT_NE(sync_->data.pointState, State::BLUE);
  EXPECT_FALSE(sync_->EndRequested());

  // Once the blue client is the master, its well-formed states are taken, malformed ones not.
  sync_->ActivateMode(false);
  // Each client has its own player objects, so blue's actor number is looked up in the own
  // client's list before the role is handed over.
  ASSERT_TRUE(SharedRealtime().SetMasterClient(SharedRealtime().FindPlayer(blue_->LocalPlayer()->ActorNumber())));
  ASSERT_TRUE(PumpUntil([&] { return blue_->IsMasterClient() && !SharedRealtime().IsMasterClient(); }));
  // Each message breaks one rule: too few values, a state number out of range, the state sent as a
  // float, a value that is not a number, an integer where a flag belongs, and a last value of 2
  // above the full 1.
  const RealtimeArgs bad[] = {
      {RealtimeValue(int32_t{1}), RealtimeValue(0.5f)},
      {RealtimeValue(int32_t{3}), RealtimeValue(0.f), RealtimeValue(0.f), RealtimeValue(false), RealtimeValue(false), RealtimeValue(0.f)},
      {RealtimeValue(1.0f), RealtimeValue(0.f), RealtimeValue(0.f), RealtimeValue(false), RealtimeValue(false), RealtimeValue(0.f)},
      {RealtimeValue(int32_t{1}), RealtimeValue(std::nanf("")), RealtimeValue(0.f), RealtimeValue(false), RealtimeValue(false), RealtimeValue(0.f)},
      {RealtimeValue(int32_t{1}), RealtimeValue(0.f), RealtimeValue(0.f), RealtimeValue(int32_t{1}), RealtimeValue(false), RealtimeValue(0.f)},
      {RealtimeValue(int32_t{1}), RealtimeValue(0.f), RealtimeValue(0.f), RealtimeValue(false), RealtimeValue(false), RealtimeValue(2.f)},
  };
  const SyncData before = sync_->data;
  for (const RealtimeArgs& message : bad)
    Remote()->GetComponent<platform::NetworkView>()->Call("SynchronizeGame", platform::CallTarget::Others, message);
  // A dropped message leaves nothing to wait for, so a fixed time passes instead. The valid
  // message sent afterwards over the same path shows that delivery works.
  Settle(0.2);
  EXPECT_EQ(sync_->data.pointState, before.pointState);
  EXPECT_FLOAT_EQ(sync_->data.progressBlue, before.progressBlue);
  Remote()->GetComponent<platform::NetworkView>()->Call("SynchronizeGame", platform::CallTarget::Others, fake);
  ASSERT_TRUE(PumpUntil([&] { return sync_->data.pointState == State::BLUE; }));
  EXPECT_FLOAT_EQ(sync_->data.progressBlue, 1.0f);
}

TEST_F(CapturePointTest, AMasterPhoneLosingFocusHandsTheRulesOnAndTheNewMasterGoesOn) {
  Room();
  Remote()->ActivateMode(true);  // every client's mode is on after the warm-up
  // Sets a half-finished match directly: red holds the point, fully captured, at half progress.
  // 0.5 is exact in a float, so the wait below may compare with ==.
  sync_->data = SyncData{State::RED, 0.0f, 0.5f, false, true, 1.0f};
  sync_->SynchronizeGame(sync_->data.GetModeData());
  ASSERT_TRUE(PumpUntil([&] { return Remote()->data.progressRed == 0.5f; }));
  platform::Engine::SetFocus(false);
  EXPECT_TRUE(SharedRealtime().IsMasterClient()) << "a desktop keeps the master";
  // Focus is given back first, so that the next call is again a real loss of focus.
  platform::Engine::SetFocus(true);
  platform::Application::Build().platform = platform::RuntimePlatform::Android;
  platform::Engine::SetFocus(false);
  // The platform is a global setting, so it is put back as soon as the focus loss has been
  // handled.
  platform::Application::Build().platform = platform::RuntimePlatform::LinuxPlayer;
  ASSERT_TRUE(PumpUntil([&] { return blue_->IsMasterClient() && !SharedRealtime().IsMasterClient(); }));
  Avatar(red_, {0.0f, 0.0f, 0.0f});
  // One step of the new master's rules moves the progress past 0.5. That is possible only because
  // the full capture came over with the state.
  Remote()->CheckPoint(kStep);
  EXPECT_GT(Remote()->data.progressRed, 0.5f) << "the holders go on without a new capture";
}

TEST_F(CapturePointTest, ResultComparesProgressForEachSide) {
  struct Case {
    int myTeam;
    float blue, red;
    MatchResult expected;
  };
  for (const Case& c : {Case{1, 0.4f, 0.4f, MatchResult::Draw}, Case{2, 0.4f, 0.4f, MatchResult::Draw},
                        Case{1, 0.5f, 0.3f, MatchResult::Win}, Case{2, 0.5f, 0.3f, MatchResult::Lose},
                        Case{1, 0.1f, 0.3f, MatchResult::Lose}, Case{2, 0.1f, 0.3f, MatchResult::Win}}) {
    SCOPED_TRACE(c.myTeam);
    // The room is built for the first case only; later cases reuse it and change just the team and
    // the two progress values.
    if (!sync_) Room();
    SetTeam(SharedRealtime().LocalPlayer(), c.myTeam);
    // Waits for the new team to show in the player's property, so that no case is judged with the
    // team of the case before.
    ASSERT_TRUE(PumpUntil([&] { return PropManager::GetPlayerInt(SharedRealtime().LocalPlayer(), PhotonKeys::PLAYER_TEAM) == c.myTeam; }));
    sync_->data.progressBlue = c.blue;
    sync_->data.progressRed = c.red;
    CapturePointController controller;
    EXPECT_EQ(controller.GetMatchResult(), c.expected);
  }
}

// The HUD of a player of each team, with the own avatar standing on the point.
class CapturePanelTest : public CapturePointTest {
 protected:
  // Builds the panel's parts by hand: a bar and a running light for each team block, and the
  // reward popup. They are all in place before the two frames in which the panel starts.
  CapturePointPanel* Panel() {
    platform::GameObject* root = platform::GameObject::Create("CapturePointUI");
    auto* panel = root->AddComponent<CapturePointPanel>();
    for (auto& block : panel->teamBlocks) {
      block.spriteProgress = platform::GameObject::Create("Progress")->AddComponent<platform::UISprite>();
      block.animatedProgress = platform::GameObject::Create("Light")->AddComponent<UIRunningLight>();
    }
    panel->_getPointObject = platform::GameObject::Create("Popup");
    world_.Step(2);
    return panel;
  }
  // The avatar is created at the origin, where the totem also stands, so it is on the point
  // without being moved.
  void StandOnPoint() {
    auto* avatar = platform::GameObject::Create("Mine");
    GlobalVariables::myPlayer = avatar;
    me_ = avatar->AddComponent<PlayerManager_2>();
  }
  PlayerManager_2* me_ = nullptr;
};

TEST_F(CapturePanelTest, ATeam2PlayerSeesHisSideInBlock0WithColourSet2AndTheTotemInBlue) {
  Room(2);
  CapturePointPanel* panel = Panel();
  ASSERT_TRUE(panel->_active);
  EXPECT_EQ(panel->_teamIndexMy, 1) << "blue progress goes to the second block";
  EXPECT_EQ(panel->_teamIndexEnemy, 0) << "red progress, the own side's, to block 0";
  EXPECT_EQ(panel->_teamColorEnemy, 2);
  // Written straight into the synchroniser: 0.1 for blue and 0.6 for red. The panel reads it in
  // the next frame, and red's 0.6 must show in block 0.
  sync_->data = SyncData{State::RED, 0.1f, 0.6f, false, true, 1.0f};
  world_.Step();
  EXPECT_FLOAT_EQ(panel->teamBlocks[0].spriteProgress->FillAmount(), 0.6f);
  EXPECT_EQ(panel->teamBlocks[0].animatedProgress->ColorSet(), 2) << "the own side's colour";
  EXPECT_TRUE(panel->teamBlocks[0].animatedProgress->IsRunning());
  // The totem's state names the team that really holds the point, while the material depends on
  // who is looking. A red player therefore sees state red drawn in blue.
  EXPECT_EQ(scene_->totemState, SceneStuff::TotemState::red);
  EXPECT_EQ(renderer_->SharedMaterial(), scene_->materialBlue) << "his own side shows in blue";
}

TEST_F(CapturePanelTest, PersonalRewardNeedsTwoPlayersAndALivingAvatarOnTheHeldPoint) {
  Room(1);
  StandOnPoint();
  CapturePointController controller;
  // The controller lives on the stack and is entered in two static places, here and in
  // BattleController. Both are cleared at the end of the test, before it is destroyed.
  CapturePointController::instance = &controller;
  CapturePointPanel* panel = Panel();
  sync_->data = SyncData{State::BLUE, 0.3f, 0.0f, true, false, 1.0f};
  const float reward = CapturePointSync::captureRewardTime;

  // Alone in the match: never paid.
  panel->CheckPrivateCaptureReward(reward + 1.0f);
  EXPECT_EQ(controller.TotalExp, 0);

  controller.ActivePlayerList = {std::make_shared<VirtualPlayer>(), std::make_shared<VirtualPlayer>()};
  controller.IsActive = true;
  BattleController::SetControllerForTests(&controller);
  // Stops one second short of the reward, so the counter clearly holds something when the avatar
  // walks away.
  panel->CheckPrivateCaptureReward(reward - 1.0f);
  // 20 units is far outside the capture radius of 6.5.
  me_->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
  panel->CheckPrivateCaptureReward(0.5f);
  EXPECT_FLOAT_EQ(panel->PrivateCaptureCounter, 0.0f) << "leaving the radius resets the counter";
  me_->GetTransform().SetPosition(glm::vec3(0.0f));
  // The counter is back at zero, so the full time is needed again; it pays exactly one reward.
  panel->CheckPrivateCaptureReward(reward);
  EXPECT_EQ(controller.TotalExp, CapturePointSync::captureRewardCount);
  EXPECT_TRUE(panel->_getPointObject->ActiveSelf());
  // The experience is also published as a player property, which reaches the room only after
  // pumping.
  EXPECT_TRUE(PumpUntil([&] {
    return PropManager::GetPlayerInt(SharedRealtime().LocalPlayer(), PhotonKeys::PLAYER_EXP) == controller.TotalExp;
  }));

  me_->dead = true;
  panel->CheckPrivateCaptureReward(reward);
  EXPECT_FLOAT_EQ(panel->PrivateCaptureCounter, 0.0f) << "the counter still fills and resets";
  EXPECT_EQ(controller.TotalExp, CapturePointSync::captureRewardCount) << "but a dead player earns nothing";
  BattleController::ResetForTests();
  CapturePointController::instance = nullptr;
}

TEST_F(CapturePointTest, TheNoWarmUpSwitchCountsOnlyWithTheDebugFlag) {
  TeamBattleController team;
  // The same two players are asked about twice, so the debug flag is the only thing that changes
  // between the two answers.
  team.ActivePlayerList = {std::make_shared<VirtualPlayer>(), std::make_shared<VirtualPlayer>()};
  TestParams::NoWarmup = true;
  EXPECT_FALSE(team.HavePlayersForStart()) << "a release run ignores the developer switch";
  GlobalVariables::debug = true;
  EXPECT_TRUE(team.HavePlayersForStart());
}

}  // namespace
}  // namespace rooms_test

namespace rooms_test {
namespace {

// A capture-point map scene gets its capture objects in the capture-point mode only.
TEST_F(CapturePointTest, TheMapsCaptureObjectsWakeOnlyInTheCapturePointMode) {
  GameModules::Installed().RegisterRun();
  // Loads the same map in both modes. Comparing each presence with the mode checks both
  // directions: the objects exist in the capture-point mode and are gone in the other, with
  // nothing left over from the first pass.
  for (GameMode mode : {GameMode::Capture_Point, GameMode::Team_Battle}) {
    ModeController::SetModeGame(mode);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Wonderful_House"));
    world_.Step();
    // Find sees active objects only.
    EXPECT_EQ(platform::GameObject::Find("CapturePointStuff") != nullptr, mode == GameMode::Capture_Point);
    EXPECT_EQ(SceneStuff::instance != nullptr, mode == GameMode::Capture_Point);
    if (SceneStuff::instance) {
      // The scene's totem and the point the finder returns must be the same transform, or the
      // rules and other users of the point would measure from different places.
      EXPECT_EQ(SceneStuff::instance->totem.Get(), PointFinder::capturePoint());
      EXPECT_FLOAT_EQ(SceneStuff::instance->captureRadius, 6.5f) << "1.6 scaled by 6.5 / 1.6";
    }
  }
}

}  // namespace
}  // namespace rooms_test
