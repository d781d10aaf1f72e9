// Aim assist: which objects are targets and enemies, the correction toward head and body,
// the angle limit, and the enemy list's refresh.
#include "rooms/AutoAim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LookTestSupport.h"
#include "core/PropManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/Realtime.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"

namespace {

using input_test::ExpectVec;

// Places bots, walls and other players' avatars around the local avatar, lets frames pass, and
// asks the aim assist for a target and its correction. Targets enter TeamController's shared lists
// as the world steps, and the assist picks from the enemies there, so a case steps between
// creating a target and calculating. Whether a target is valid or an enemy depends on the static
// mode flags and on the owner's room properties. The enemy list is rebuilt at intervals, so it may
// lag behind what a target says about itself.
class AutoAimTest : public look_test::LookWorld {
 protected:
  void SetUp() override {
    LookWorld::SetUp();
    MakeAvatar();
    // The aim assist is given the local avatar's transform, so the avatar has to be made first.
    aim = std::make_unique<AutoAim>(&GlobalVariables::myPlayer->GetTransform());
  }

  // Uses a scope of 1, which leaves the correction undivided.
  bool Calculate(AutoAim::Target& target) { return aim->CalculateAutoAim(1.0f, target); }

  // Compares addresses only and never reads the target, so it can also be asked about one that was
  // just destroyed.
  static bool IsEnemyListed(const TargetableObject* target) {
    const auto& enemies = TeamController::enemyTargets();
    return std::find(enemies.begin(), enemies.end(), target) != enemies.end();
  }

  // A player's avatar owned by the local player of the offline room (no network view: not its own).
  TargetableObject* MakeOtherPlayer(platform::Transform* parent = nullptr) {
    platform::RealtimeClient& client = platform::SharedRealtime();
    // The actor number in the name links the avatar to its owner, here the local player. Changing
    // that player's properties therefore changes this target's team and state.
    const std::string name = "Player" + std::to_string(client.LocalPlayer()->ActorNumber()) + "_avatar";
    platform::GameObject* player = platform::GameObject::Create(name);
    if (parent) player->GetTransform().SetParent(parent, false);
    auto* target = player->AddComponent<TargetableObject>();
    target->type = TargetableObject::Type::MAN;
    Step();
    return target;
  }

  std::unique_ptr<AutoAim> aim;
};

TEST_F(AutoAimTest, NoEnemiesLeavesTheViewUntouched) {
  AutoAim::Target target;
  EXPECT_FALSE(Calculate(target));
  ExpectVec(target.direction, {0, 0, 0}, "no enemies");

  CameraController* controller = MakeLook(true);
  Feed().MoveMouse({500.0f, 500.0f});
  Step();
  // Recorded once the mouse movement has been applied. With no enemy around, three more frames
  // must not turn the view any further.
  const glm::vec3 before = controller->transformToRotateLocalEulerAngles;
  Step(3);
  ExpectVec(controller->transformToRotateLocalEulerAngles, before, "nothing to aim at");
}

TEST_F(AutoAimTest, CorrectionTowardHeadBoxAndBody) {
  struct Case {
    glm::vec3 head;  // where the bot's head box is centred
    bool found;
    bool onHead;
    glm::vec3 direction;
    std::string what;
  };
  // In a direction, positive x looks down and positive y turns right. The amount is not the angle
  // to the target: 0.3 to the side at 10 m is about 1.7 degrees, yet the correction is 5. With the
  // head 0.7 above the crosshair the body is hit instead, and no vertical part is given, so the
  // assist does not pull the view up to the head.
  for (const Case& c : std::vector<Case>{
           {{0.0f, 0.0f, 10.0f}, true, true, {0, 0, 0}, "the centre on the inner box"},
           {{0.3f, 0.0f, 10.0f}, true, true, {0, 5, 0}, "left of the inner box: turn right"},
           {{-0.3f, 0.0f, 10.0f}, true, true, {0, -5, 0}, "right of the inner box: turn left"},
           {{0.0f, -0.3f, 10.0f}, true, true, {5, 0, 0}, "above the inner box: look down"},
           {{0.0f, 0.7f, 10.0f}, true, false, {0, 0, 0}, "over the body below the head"},
           {{0.3f, 0.7f, 10.0f}, true, false, {0, 5, 0}, "beside the body: only a horizontal correction"},
           {{5.0f, 0.0f, 10.0f}, false, false, {0, 0, 0}, "far off the crosshair"},
       }) {
    TargetableObject* bot = MakeBot(c.head);
    Step();
    AutoAim::Target target;
    EXPECT_EQ(Calculate(target), c.found) << c.what;
    // Without a target there is nothing to compare, so the head flag and direction are read only
    // after a hit.
    if (c.found) {
      EXPECT_EQ(target.targetableObject, bot) << c.what;
      EXPECT_EQ(aim->IsTargetHead(), c.onHead) << c.what;
      ExpectVec(target.direction, c.direction, c.what);
    }
    // The bot has to go before the next round, or it would still stand there as a second target.
    platform::Object::DestroyImmediate(&bot->GetGameObject());
  }
}

TEST_F(AutoAimTest, ScopeDividesTheCorrection) {
  MakeBot({0.3f, 0.0f, 10.0f});
  Step();
  AutoAim::Target target;
  ASSERT_TRUE(aim->CalculateAutoAim(4.0f, target));
  // The same bot gives 5 without a scope, and 5 / 4 = 1.25.
  ExpectVec(target.direction, {0, 1.25f, 0}, "scope 4");
}

TEST_F(AutoAimTest, HiddenEnemyIsNoTarget) {
  MakeBot({0.3f, 0.0f, 10.0f});
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  // Halfway to the bot and wide enough to cover the line to it. Without the wall this bot position
  // is a hit, so the wall alone accounts for the refusal.
  wall->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
  wall->AddComponent<platform::BoxCollider>(glm::vec3(4.0f, 4.0f, 0.2f));
  Step();
  AutoAim::Target target;
  EXPECT_FALSE(Calculate(target));
}

TEST_F(AutoAimTest, AngleLimitNarrowsWithDistance) {
  struct Case {
    float distance;
    float limit;
  };
  // At 10 and 40 m the divisor fits 1 + 0.55 × distance: 6.5 and 23. Very near, at 0.5 m, the full
  // 60 degrees remain, and 100 m gives the same divisor as 40 m, so the limit does not shrink
  // towards zero.
  for (const Case& c : std::vector<Case>{{0.5f, 60.0f}, {10.0f, 60.0f / 6.5f}, {40.0f, 60.0f / 23.0f}, {100.0f, 60.0f / 23.0f}})
    EXPECT_NEAR(AutoAim::AngleLimit(60.0f, c.distance), c.limit, 1e-4f) << c.distance << " m";
}

TEST_F(AutoAimTest, WhoIsATargetAndAnEnemy) {
  TargetableObject* bot = MakeBot({0.0f, 0.0f, 10.0f});
  TargetableObject* player = MakeOtherPlayer();
  platform::GameObject* car = platform::GameObject::Create("Car");
  TargetableObject* parented = MakeOtherPlayer(&car->GetTransform());
  const platform::PlayerPtr owner = platform::SharedRealtime().LocalPlayer();
  // Both avatars belong to the local player, so this team is also the viewer's own, which makes
  // the free-standing avatar a teammate.
  PropManager::SetPlayerInt(owner, PhotonKeys::PLAYER_TEAM, 1);
  Step();

  EXPECT_TRUE(bot->isValid());
  EXPECT_TRUE(player->isValid());
  EXPECT_FALSE(parented->isValid()) << "an avatar parented to another object";

  // The same two targets are asked under both settings of the flag: the bot is an enemy either
  // way, the player only when it is on.
  ModeController::isDeathMode = false;
  EXPECT_TRUE(bot->isEnemy()) << "a bot in team play";
  EXPECT_FALSE(player->isEnemy()) << "a teammate in team play";
  ModeController::isDeathMode = true;
  EXPECT_TRUE(bot->isEnemy());
  EXPECT_TRUE(player->isEnemy()) << "everyone in free-for-all";

  // Rebuilds the list at once instead of waiting for the next interval.
  TeamController::RefreshEnemies();
  EXPECT_TRUE(IsEnemyListed(player));
  EXPECT_FALSE(IsEnemyListed(parented));

  PropManager::SetPlayerBool(owner, PhotonKeys::PLAYER_IS_DEAD, true);
  // One step delivers the changed property to the avatar. Its own validity follows now, the list
  // only at the next refresh.
  Step();
  EXPECT_FALSE(player->isValid()) << "a defeated player";
  EXPECT_TRUE(IsEnemyListed(player)) << "the list waits for its refresh";
  Step(121);  // a little over 2 s
  EXPECT_FALSE(IsEnemyListed(player)) << "refreshed within 2 s";
  EXPECT_TRUE(IsEnemyListed(bot));
}

TEST_F(AutoAimTest, DestroyedTargetLeavesTheListsEvenInTraining) {
  ModeController::isTraining = true;
  TargetableObject* bot = MakeBot({0.3f, 0.0f, 10.0f});
  Step();
  ASSERT_TRUE(IsEnemyListed(bot));
  // Destroying must take the bot off both lists immediately. Waiting for a refresh would leave a
  // dangling pointer for the calculation below.
  platform::Object::DestroyImmediate(&bot->GetGameObject());
  EXPECT_TRUE(TeamController::allTargets().empty());
  EXPECT_FALSE(IsEnemyListed(bot));
  AutoAim::Target target;
  EXPECT_FALSE(Calculate(target)) << "the aim assist never reads the destroyed one";
  // Long enough to pass a refresh after the bot is gone. Nothing is checked: the steps only have
  // to get through without reading it.
  Step(130);
}

TEST_F(AutoAimTest, APlayerWhoChangesSidesIsReadAgainInTeamPlay) {
  ModeController::isTeamMode = true;
  ModeController::isDeathMode = false;
  const platform::PlayerPtr owner = platform::SharedRealtime().LocalPlayer();
  PropManager::SetPlayerInt(owner, PhotonKeys::PLAYER_TEAM, 1);
  TargetableObject* player = MakeOtherPlayer();
  // Its avatar is on the room's message list, as every avatar puts itself.
  PropManager::AddToPhotonMessageList(player->GetGameObject());
  Step();
  PropManager::SetPlayerInt(owner, PhotonKeys::PLAYER_TEAM, 2);
  Step();
  EXPECT_EQ(player->team, 2);

  // The owner's record changes at once, its notice comes at the next service step: a notice
  // about another player in between leaves the team alone.
  PropManager::SetPlayerInt(owner, PhotonKeys::PLAYER_TEAM, 3);
  // Actor 99 is not the avatar's owner, and the player is made without a client because only its
  // identity matters here.
  const auto stranger = std::make_shared<platform::RealtimePlayer>(std::weak_ptr<platform::RealtimeClient>(), 99, false);
  // Hands the notice over directly, ahead of the service step. If the avatar read its owner's
  // record on any notice, it would already show team 3 instead of 2.
  static_cast<platform::RealtimeCallbacks*>(player)->OnPlayerPropertiesUpdate(stranger, platform::RealtimeTable());
  EXPECT_EQ(player->team, 2);
  Step();
  EXPECT_EQ(player->team, 3);

  ModeController::isTeamMode = false;
  PropManager::SetPlayerInt(owner, PhotonKeys::PLAYER_TEAM, 1);
  Step();
  // The owner's record now says 1, but the avatar keeps the last team it took during team play.
  EXPECT_EQ(player->team, 3) << "outside team play the team is not followed";
}

TEST_F(AutoAimTest, LoadingTheGarageEmptiesBothLists) {
  // Keeps the lists' object through the scene changes, as is done for the bot below. Otherwise a
  // load would destroy them, and empty lists would not show that entering the garage clears them.
  platform::Object::DontDestroyOnLoad(platform::GameObject::Find("Teams"));
  TargetableObject* bot = MakeBot({0.0f, 0.0f, 10.0f});
  platform::Object::DontDestroyOnLoad(&bot->GetGameObject());
  platform::SceneManager::RegisterScene("Other", 1, [](platform::Scene&) {});
  platform::SceneManager::RegisterScene("GaragePlayer", 2, [](platform::Scene&) {});
  Step();
  ASSERT_TRUE(IsEnemyListed(bot));

  ASSERT_TRUE(platform::SceneManager::LoadScene("Other"));
  // The scene change is given two frames to take effect before the lists are read.
  Step(2);
  EXPECT_TRUE(IsEnemyListed(bot)) << "only the garage clears";
  ASSERT_TRUE(platform::SceneManager::LoadScene("GaragePlayer"));
  Step(2);
  EXPECT_TRUE(TeamController::allTargets().empty());
  EXPECT_TRUE(TeamController::enemyTargets().empty());
}

}  // namespace
