// Avatars between clients of the in-process room server: the program's own client (the
// shared one) and raw clients playing the other players, each creating its avatar from the
// "Player" template. The stream's packing and the copy's smoothing, damage sent to the
// victim's owner, kill credit by nickname, the master-only warm-up end, and a whole match
// start on "Wonderful_House" where one player walks and the other's copy follows.
#include <glm/geometric.hpp>

#include "RoomsTestSupport.h"
#include "combat/ArmorController.h"
#include "core/GameModules.h"
#include "core/GlobalVariables.h"
#include "match/BattleController.h"
#include "platform/input/Input.h"
#include "platform/object/Quaternions.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "rooms/PlayerManager_2.h"
#include "combat/Weapon.h"
#include "combat/weapons/WeaponResources.h"
#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"
#include "rooms/PlayerTemplate.h"
#include "scenes/GameScenes.h"
#include "server/userdata/UserStatistic.h"
#include "social/AppChatSendingController.h"
#include "ui/ChangeCameraNames.h"

namespace rooms_test {
namespace {

using platform::SharedRealtime;
using platform::SharedRealtimePtr;

class AvatarNetworkTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    PlayerTemplate::Register();
  }

  // The other player hosts "House"; the program's client joins it with this nickname.
  std::shared_ptr<platform::RealtimeClient> Meet(const std::string& nick = "Alice") {
    auto other = Host("bob", "House", ListedRoom(4, "Wonderful_House"));
    other->SetNickName("Bob");
    SharedRealtime().SetAuthUserId("alice");
    SharedRealtime().SetNickName(nick);
    EXPECT_TRUE(SharedRealtime().Connect(kAppVersion));
    EXPECT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    EXPECT_TRUE(SharedRealtime().JoinRoom("House"));
    EXPECT_TRUE(PumpUntil([&] { return SharedRealtime().InRoom() && other->PlayerList().size() == 2; }));
    return other;
  }

  // The avatar of `owner`'s actor as held by `client` (its own or its copy).
  static PlayerManager_2* AvatarOf(const std::shared_ptr<platform::RealtimeClient>& client, int ownerActor) {
    for (PlayerManager_2* avatar : PlayerManager_2::All()) {
      const platform::NetworkView* view = avatar->View();
      if (view && view->Client() == client && view->OwnerActorNumber() == ownerActor) return avatar;
    }
    return nullptr;
  }
  PlayerManager_2* Created(const std::shared_ptr<platform::RealtimeClient>& client, int ownerActor) {
    PlayerManager_2* found = nullptr;
    EXPECT_TRUE(PumpUntil([&] { return (found = AvatarOf(client, ownerActor)) != nullptr; })) << ownerActor;
    world_.Step();  // started
    return found;
  }
  static int Actor(const std::shared_ptr<platform::RealtimeClient>& client) {
    return client->LocalPlayer()->ActorNumber();
  }
};

TEST_F(AvatarNetworkTest, TheStreamCarriesPackedValuesAndTheCopySnapsOnlyWhenFar) {
  auto bob = Meet();
  ASSERT_NE(bob->Instantiate("Player", {2, 50, 2}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* bobs = Created(bob, Actor(bob));
  PlayerManager_2* copy = Created(SharedRealtimePtr(), Actor(bob));
  ASSERT_TRUE(bobs && copy);
  EXPECT_FALSE(bobs->IsMine()) << "another client's avatar is not this program's player";
  EXPECT_EQ(copy->GetGameObject().Name(), "Player" + std::to_string(Actor(bob)));

  bobs->motor.body->SetEnabled(false);  // it stands where it is put
  bobs->motor.inputMoveDirection = {-1.7f, 0.0f, 2.0f};
  bobs->speedForStepsSound = 4000.0f;
  bobs->GetTransform().SetEulerAngles({0.0f, 359.99f, 0.0f});
  const AvatarState sent = bobs->WriteState();
  EXPECT_EQ(sent.moveX, 0);
  EXPECT_EQ(sent.moveZ, 200);
  EXPECT_EQ(sent.speed10, 32000);
  EXPECT_EQ(sent.yaw10, 3599);

  ASSERT_TRUE(PumpUntil([&] { return copy->speedForStepsSound == 3200.0f; }));
  EXPECT_EQ(copy->syncAnimVector, glm::vec2(-1.0f, 1.0f));
  EXPECT_NEAR(platform::Quaternions::ToEuler(copy->realRotation).y, 359.9f, 1e-3f);
  EXPECT_NEAR(glm::distance(copy->realPosition, bobs->GetTransform().Position()), 0.0f, 1e-4f);

  // Smoothing by hand between frames: far snaps, near moves 5 x the frame time of the way.
  const glm::vec3 from = copy->GetTransform().Position();
  const struct {
    float away;
    float expectedMove;
  } cases[] = {{30.5f, 30.5f}, {29.5f, 29.5f * 0.5f}};
  for (const auto& c : cases) {
    copy->GetTransform().SetPosition(from);
    copy->realPosition = from + glm::vec3(c.away, 0, 0);
    copy->Smooth(0.1f);
    EXPECT_NEAR(copy->GetTransform().Position().x - from.x, c.expectedMove, 1e-3f) << c.away;
  }
  // Two packets stamped alike still interpolate.
  copy->lastPacketTime = copy->currentPacketTime;
  copy->Smooth(0.0f);
  EXPECT_DOUBLE_EQ(copy->timeToReachGoal, 0.01);

  // The copy's name tag waits for the HUD's container.
  Settle(0.1);
  EXPECT_FALSE(copy->nickNameGO);
  ChangeCameraNames::RegisterNameResource();
  platform::GameObject::Create(ChangeCameraNames::ContainerName)->AddComponent<ChangeCameraNames>();
  ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(copy->nickNameGO); }));
  EXPECT_EQ(copy->nickNameGO->Name(), "NickName Bob");
}

TEST_F(AvatarNetworkTest, DamageGoesToTheOwnerAndKillCreditToTheNamedKillerOnly) {
  auto bob = Meet("Alice");
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  ASSERT_NE(bob->Instantiate("Player", {5, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* mine = Created(SharedRealtimePtr(), SharedRealtime().LocalPlayer()->ActorNumber());
  PlayerManager_2* bobs = Created(bob, Actor(bob));
  PlayerManager_2* bobsCopyOfMine = Created(bob, SharedRealtime().LocalPlayer()->ActorNumber());
  PlayerManager_2* myCopyOfBobs = Created(SharedRealtimePtr(), Actor(bob));
  ASSERT_TRUE(mine && bobs && bobsCopyOfMine && myCopyOfBobs);
  EXPECT_EQ(PlayerManager_2::Mine(), mine);
  EXPECT_EQ(GlobalVariables::myPlayerManager(), mine);

  // Bob's hit on my avatar reaches me, its owner: armor first.
  GlobalVariables::maxPlayerHealth = 50.0f;
  GlobalVariables::playerArmor = 20.0f;
  GlobalVariables::playerHealth = 50.0f;
  platform::RealtimeArgs hit = {30.0f, int32_t{Actor(bob)}, std::string("Weapon_1")};
  ASSERT_TRUE(bobsCopyOfMine->View()->CallTo("GetDamage", bob->FindPlayer(SharedRealtime().LocalPlayer()->ActorNumber()), hit));
  ASSERT_TRUE(PumpUntil([] { return GlobalVariables::playerHealth < 50.0f; }));
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 0.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 40.0f);

  // Bob dies: a kill by someone else gives me nothing, a kill named after me is mine.
  const int bobActor = Actor(bob);
  auto death = [&](const char* killer) {
    return bobs->View()->Call("Death", platform::CallTarget::Others,
                              {std::string(killer), int32_t{bobActor}, std::string("Weapon_1"), glm::vec3(0, 0, 1)});
  };
  ASSERT_TRUE(death("Carol"));
  ASSERT_TRUE(PumpUntil([&] { return myCopyOfBobs->dead; }));
  EXPECT_EQ(DataTransfer::UserStatistic::KillCounter, 0);
  myCopyOfBobs->dead = false;  // Bob lives again
  ASSERT_TRUE(death("Alice"));
  ASSERT_TRUE(PumpUntil([] { return DataTransfer::UserStatistic::KillCounter == 1; }));
  EXPECT_EQ(AppChatSendingController::killMessages, 1);
  EXPECT_EQ(AppChatSendingController::lastVictim, bobActor);

  // A death acts once per life: fifty more from Bob's own avatar credit nothing more.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(death("Alice"));
  Settle();
  EXPECT_EQ(DataTransfer::UserStatistic::KillCounter, 1);
  EXPECT_EQ(AppChatSendingController::killMessages, 1);
  // Nor does a death naming a victim other than the avatar's owner.
  myCopyOfBobs->dead = false;
  ASSERT_TRUE(bobs->View()->Call("Death", platform::CallTarget::Others,
                                 {std::string("Alice"), int32_t{SharedRealtime().LocalPlayer()->ActorNumber()},
                                  std::string("Weapon_1"), glm::vec3(0)}));
  Settle();
  EXPECT_FALSE(myCopyOfBobs->dead);
  EXPECT_EQ(DataTransfer::UserStatistic::KillCounter, 1);

  // A death of Bob's avatar announced by me (not its owner) is refused.
  myCopyOfBobs->dead = false;
  bobs->dead = false;
  ASSERT_TRUE(myCopyOfBobs->View()->Call("Death", platform::CallTarget::Others,
                                         {std::string("Alice"), int32_t{bobActor}, std::string("W"), glm::vec3(0)}));
  Settle();
  EXPECT_EQ(DataTransfer::UserStatistic::KillCounter, 1);
}

TEST_F(AvatarNetworkTest, APlayerWhoJoinsLateSeesTheWeaponTheArmorAndWhereTheAvatarStands) {
  auto bob = Meet();
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  const int myActor = SharedRealtime().LocalPlayer()->ActorNumber();
  PlayerManager_2* mine = Created(SharedRealtimePtr(), myActor);
  PlayerManager_2* bobsCopy = Created(bob, myActor);
  ASSERT_TRUE(mine && bobsCopy);
  mine->motor.body->SetEnabled(false);
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(
      "@PlayerGuns Weapon_5\ntype=Gun\nDamage=10\n@Armor Head_Knight\nItemID=1\nType=Head\nSetName=Knight\n"
      "@Armor Legs_Knight\nItemID=2\nType=Legs\nSetName=Knight\n")));
  Data::GameData::Init();
  ArmorController::GetArmors();
  WeaponResources::RegisterAll();
  mine->CreateWeaponRPC("Weapon_5", 3);
  ASSERT_TRUE(PumpUntil([&] { return bobsCopy->currWeaponName == "Weapon_5"; }));
  EXPECT_EQ(bobsCopy->currWeaponLevel, 3);
  EXPECT_TRUE(bobsCopy->currWeapon && bobsCopy->currWeapon->armed);

  ArmorController::SetCurrentSet(ArmorSet("Knight", "None", "None", "Knight"));
  mine->GetTransform().SetPosition({7, 3, -2});
  auto carol = Other("carol", "Carol");
  ASSERT_TRUE(carol->JoinRoom("House"));
  ASSERT_TRUE(PumpUntil([&] { return carol->InRoom(); }));
  PlayerManager_2* carolsCopy = Created(carol, myActor);
  ASSERT_NE(carolsCopy, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return carolsCopy->wornArmor.size() == 4 && carolsCopy->currWeaponName == "Weapon_5"; }));
  EXPECT_EQ(carolsCopy->wornArmor, (std::vector<std::string>{"Knight", "None", "None", "Knight"}));
  EXPECT_NEAR(glm::distance(carolsCopy->realPosition, glm::vec3(7, 3, -2)), 0.0f, 1e-4f);
}

TEST_F(AvatarNetworkTest, OnlyTheMasterClientEndsTheWarmUp) {
  auto bob = Meet();  // bob made the room: the master
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  ASSERT_NE(bob->Instantiate("Player", {5, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* mine = Created(SharedRealtimePtr(), SharedRealtime().LocalPlayer()->ActorNumber());
  PlayerManager_2* bobs = Created(bob, Actor(bob));
  Created(SharedRealtimePtr(), Actor(bob));
  Created(bob, SharedRealtime().LocalPlayer()->ActorNumber());
  ASSERT_FALSE(SharedRealtime().IsMasterClient());

  ASSERT_TRUE(mine->View()->Call("EndWarmUp", platform::CallTarget::All));
  Settle();
  EXPECT_FALSE(log_.Contains("the warm-up ends")) << "a player who is not the master ends nothing, not even here";
  EXPECT_TRUE(log_.Contains("\"EndWarmUp\" from actor"));

  ASSERT_TRUE(bobs->View()->Call("EndWarmUp", platform::CallTarget::Others));
  ASSERT_TRUE(PumpUntil([&] { return log_.Count("the warm-up ends") == 1; }));
}

TEST_F(AvatarNetworkTest, TwoPlayersMeetOnWonderfulHouseAndTheWalkerIsFollowed) {
  GameModules::Installed().RegisterRun();
  // The battle scene runs its match: a clock that outlasts the walk.
  SetConfig("TimeMatch4", "600");
  auto bob = Host("bob", "House", ListedRoom(4, "Wonderful_House"));
  ASSERT_TRUE(ControllerReady());
  Controller().JoinRoom("House", GameMode::Team_Battle, false);
  ASSERT_TRUE(PumpUntil([] { return NetworkController::instance && PlayerManager_2::Mine(); }, 10.0));
  PlayerManager_2* mine = PlayerManager_2::Mine();
  const int myActor = SharedRealtime().LocalPlayer()->ActorNumber();
  const std::string myGroup = GlobalVariables::myTeam == 1 ? "Respawn_Blue" : "Respawn_Red";
  const std::string bobsGroup = GlobalVariables::myTeam == 1 ? "Respawn_Red" : "Respawn_Blue";

  // Created at a point of the own side's group.
  platform::GameObject* group = platform::GameObject::Find(myGroup);
  ASSERT_NE(group, nullptr);
  bool atPoint = false;
  for (int i = 0; i < group->GetTransform().ChildCount(); ++i) {
    atPoint |= glm::distance(group->GetTransform().GetChild(i)->Position(), NetworkController::instance->spawnPosition) < 1e-3f;
  }
  EXPECT_TRUE(atPoint);

  // Bob creates his avatar at a point of his side.
  platform::Transform* point = NetworkController::SelectSpawnFrom(bobsGroup);
  ASSERT_NE(point, nullptr);
  ASSERT_NE(bob->Instantiate("Player", point->Position(), point->Rotation()), nullptr);
  PlayerManager_2* bobsCopyOfMine = Created(bob, myActor);
  PlayerManager_2* myCopyOfBobs = Created(SharedRealtimePtr(), Actor(bob));
  ASSERT_TRUE(bobsCopyOfMine && myCopyOfBobs);
  Settle(0.3);

  // I walk forward; Bob's copy of me follows.
  const glm::vec3 start = mine->GetTransform().Position();
  platform::Input::Feed().PressKey(platform::KeyCode::UpArrow);
  world_.RunFor(1.0);
  for (auto& client : others_) client->Service();
  platform::Input::Feed().ReleaseKey(platform::KeyCode::UpArrow);
  const glm::vec3 walked = mine->GetTransform().Position();
  EXPECT_GT(glm::distance(walked, start), 1.0f) << "the input moved the avatar";
  ASSERT_TRUE(PumpUntil([&] {
    return glm::distance(bobsCopyOfMine->GetTransform().Position(), mine->GetTransform().Position()) < 0.25f;
  }));
  EXPECT_LT(glm::distance(bobsCopyOfMine->GetTransform().Position(), start + (walked - start)), 2.0f);
}

}  // namespace
}  // namespace rooms_test
