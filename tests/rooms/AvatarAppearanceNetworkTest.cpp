// The avatar's look between clients of the in-process room server: a copy wears what its
// owner publishes ("Suits", "Skin"), and a change on the owner ("ChangeGender") reaches the
// copies through "ChangeSkinRemote", a custom skin's picture included.
#include "RoomsTestSupport.h"
#include "core/Events.h"
#include "platform/anim/Animator.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "rooms/PlayerInit.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/catalog/GameData.h"

namespace rooms_test {
namespace {

using platform::SharedRealtime;
using platform::SharedRealtimePtr;

int robotsBuilt = 0;

void BuildRobot(platform::GameObject& root) {
  ++robotsBuilt;
  auto* suit = root.AddComponent<PlayerSuit>();
  suit->animator = root.AddComponent<platform::Animator>();
  suit->animator->LoadController("character");
  suit->renderers = {platform::Ref<platform::Renderer>(root.AddComponent<platform::MeshRenderer>())};
}

class AvatarAppearanceNetworkTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(kMaps) + "@Suits Suit_4\nid=4\nName=Robot\n"));
    Data::GameData::Init();
    DataTransfer::Maps::GetMaps();
    PlayerTemplate::Register();
    platform::Resources::RegisterTemplate("suits/Robot", BuildRobot);
    platform::Material skin;
    skin.name = "skin1";
    platform::MaterialLibrary::Register("Skins/skin1", skin);
  }
  void TearDown() override {
    platform::MaterialLibrary::Reset();
    RoomsFixture::TearDown();
  }

  static PlayerManager_2* AvatarOf(const std::shared_ptr<platform::RealtimeClient>& client, int ownerActor) {
    for (PlayerManager_2* avatar : PlayerManager_2::All()) {
      const platform::NetworkView* view = avatar->View();
      if (view && view->Client() == client && view->OwnerActorNumber() == ownerActor) return avatar;
    }
    return nullptr;
  }
  static std::string SkinShown(const PlayerManager_2& avatar) {
    auto material = avatar.playerSuit->renderers.at(0)->SharedMaterial();
    return material ? material->name : std::string();
  }
};

TEST_F(AvatarAppearanceNetworkTest, ChangeGenderReachesTheOtherClientsCopies) {
  auto bob = Host("bob", "House", ListedRoom(4, "Wonderful_House"));
  SharedRealtime().SetAuthUserId("alice");
  ASSERT_TRUE(SharedRealtime().Connect(kAppVersion));
  ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
  ASSERT_TRUE(SharedRealtime().JoinRoom("House"));
  ASSERT_TRUE(PumpUntil([&] { return SharedRealtime().InRoom() && bob->PlayerList().size() == 2; }));
  const int alice = SharedRealtime().LocalPlayer()->ActorNumber();
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* mine = nullptr;
  PlayerManager_2* copy = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    mine = AvatarOf(SharedRealtimePtr(), alice);
    copy = AvatarOf(bob, alice);
    return mine && copy && copy->playerSuit && SkinShown(*copy) == "skin1";
  }));
  EXPECT_EQ(copy->playerSuit->suitId, 0);

  UserSuits::Instance().SetCurrentSuit(4);
  Events::BroadcastString("ChangeGender");
  EXPECT_EQ(mine->playerSuit->suitId, 4);
  ASSERT_TRUE(PumpUntil([&] { return copy->playerSuit && copy->playerSuit->suitId == 4; }));

  // Back to the default suit with a painted skin: the copy decodes the owner's picture.
  UserCustomization::Instance().SetSkinState(SkinType::Custom, 5);
  Events::BroadcastString("ChangeGender");
  ASSERT_TRUE(PumpUntil([&] { return copy->playerSuit && copy->playerSuit->suitId == 0; }));
  EXPECT_EQ(SkinShown(*copy), "custom");
  EXPECT_EQ(SkinShown(*mine), "custom");
}

// An owner flipping its suit as fast as it can send: the copy puts on a few looks a second
// (each builds a model) and ends in the owner's last one.
TEST_F(AvatarAppearanceNetworkTest, AFloodOfLookChangesIsAppliedAtABoundedRateAndEndsInTheLastLook) {
  auto bob = Host("bob", "House", ListedRoom(4, "Wonderful_House"));
  SharedRealtime().SetAuthUserId("alice");
  ASSERT_TRUE(SharedRealtime().Connect(kAppVersion));
  ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
  ASSERT_TRUE(SharedRealtime().JoinRoom("House"));
  ASSERT_TRUE(PumpUntil([&] { return SharedRealtime().InRoom() && bob->PlayerList().size() == 2; }));
  const int alice = SharedRealtime().LocalPlayer()->ActorNumber();
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* copy = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    copy = AvatarOf(bob, alice);
    return copy && copy->playerSuit;
  }));

  robotsBuilt = 0;
  constexpr int kFlips = 40;
  for (int i = 0; i < kFlips; ++i) {
    UserSuits::Instance().SetCurrentSuit(i % 2 == 0 ? 4 : 0);
    Events::BroadcastString("ChangeGender");
  }
  const int ownBuilds = robotsBuilt;  // the owner's own avatar put each on at once
  EXPECT_EQ(ownBuilds, kFlips / 2);
  // The last flip put the default suit on; the copy gets there too.
  ASSERT_TRUE(PumpUntil([&] { return copy->playerSuit && copy->playerSuit->suitId == 0 && robotsBuilt > ownBuilds; }));
  Settle(0.5);
  EXPECT_EQ(copy->playerSuit->suitId, 0);
  EXPECT_LE(robotsBuilt - ownBuilds, static_cast<int>(PlayerInit::RemoteLooksPerSecond))
      << "the copy built a model for every flip";
}

}  // namespace
}  // namespace rooms_test
