// Armor between clients of the in-process room server: the own avatar tells the others what
// it wears when it starts in a battle; a remote copy changes only through "WearClones", whose
// names only the armor catalog resolves, and ignores this client's armor messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ArmorController.h"
#include "combat/ArmorOnPlayer.h"
#include "combat/ArmorResources.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "tests/combat/ArmorTestData.h"
#include "tests/rooms/RoomsTestSupport.h"
#include "tests/support/CleanRun.h"

namespace {

using platform::SharedRealtime;
using platform::SharedRealtimePtr;

// Runs two clients in one process, the program's shared one as "alice" and a second one as "bob",
// both in the same room. An avatar made by one client therefore exists twice, and the tests look
// up both copies, act on the owner's side and read the other. The part models and the Player
// template are registered in SetUp, before an avatar is made from them.
class ArmorOnAvatarNetworkTest : public rooms_test::RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    armor_test::LoadArmorData(rooms_test::kMaps);
    ArmorResources::RegisterAll();
    PlayerTemplate::Register();
  }

  // Bob hosts "House"; the program's client joins it.
  std::shared_ptr<platform::RealtimeClient> Meet() {
    // Bob has to host first, since JoinRoom names a room that must exist. The last wait asks both
    // sides, because being in the room here does not yet mean that Bob's player list shows it.
    auto bob = Host("bob", "House", rooms_test::ListedRoom(4, "Wonderful_House"));
    SharedRealtime().SetAuthUserId("alice");
    EXPECT_TRUE(SharedRealtime().Connect(rooms_test::kAppVersion));
    EXPECT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    EXPECT_TRUE(SharedRealtime().JoinRoom("House"));
    EXPECT_TRUE(PumpUntil([&] { return SharedRealtime().InRoom() && bob->PlayerList().size() == 2; }));
    return bob;
  }
  // The avatar of `ownerActor` as `client` holds it, started.
  PlayerManager_2* AvatarOf(const std::shared_ptr<platform::RealtimeClient>& client, int ownerActor) {
    // PlayerManager_2::All holds the avatars of both clients, so the owner's number alone cannot
    // tell the copies apart; the client of the view decides. The step afterwards lets the avatar
    // start. The result is null if none turned up in time.
    PlayerManager_2* found = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      for (PlayerManager_2* avatar : PlayerManager_2::All()) {
        const platform::NetworkView* view = avatar->View();
        if (view && view->Client() == client && view->OwnerActorNumber() == ownerActor) found = avatar;
      }
      return found != nullptr;
    }));
    world_.Step();
    return found;
  }
  // Takes a started avatar that wears a suit with an armor component, as both pointers are
  // followed directly.
  static ArmorOnPlayer& ArmorOf(PlayerManager_2* avatar) { return *avatar->playerSuit->GetComponent<ArmorOnPlayer>(); }
  static int HeadParts(PlayerManager_2* avatar) { return ArmorOf(avatar).armor_head->ChildCount(); }
};

TEST_F(ArmorOnAvatarNetworkTest, ACopyWearsOnlyCatalogSetsItsOwnerSendsAndIgnoresLocalMessages) {
  auto bob = Meet();
  ASSERT_NE(bob->Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  const int bobActor = bob->LocalPlayer()->ActorNumber();
  PlayerManager_2* bobs = AvatarOf(bob, bobActor);
  PlayerManager_2* copy = AvatarOf(SharedRealtimePtr(), bobActor);
  ASSERT_TRUE(bobs && copy);
  EXPECT_EQ(HeadParts(copy), 0);

  // The names go in as head, body, arms, legs, and Others leaves out Bob's own client, so the copy
  // is what reacts. Settle gives the message time to arrive before the checks.
  auto wearClones = [&](const char* head, const char* body, const char* arms, const char* legs) {
    ASSERT_TRUE(bobs->View()->Call("WearClones", platform::CallTarget::Others,
                                   {std::string(head), std::string(body), std::string(arms), std::string(legs)}));
    Settle();
  };
  wearClones("Guardian", "Military", "None", "Guardian");
  EXPECT_EQ(ArmorOf(copy).CurSet.AllSetNames(), (std::vector<std::string>{"Guardian", "Military", "Guardian", "None"}));
  EXPECT_EQ(HeadParts(copy), 1);
  wearClones("Guardian", "Military", "None", "Guardian");
  EXPECT_EQ(HeadParts(copy), 1) << "a repeated call replaces, never piles up";

  // The program's own armor messages are not the copy's.
  ArmorController::SetCurrentSet(ArmorSet("Military", "None", "Military", "None"));
  // The local set is Military now, so a copy that listened would lose its Guardian armor.
  // HideHelmet must leave the flag alone too, since it is static and not the copy's own.
  for (const char* message : {"WearArmor", "ClearArmor", "HideHelmet", "WearArmorNow"}) Events::BroadcastString(message);
  EXPECT_EQ(ArmorOf(copy).CurSet.setHead, "Guardian");
  EXPECT_EQ(HeadParts(copy), 1);
  EXPECT_TRUE(ArmorOf(copy).armor_head->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ArmorOnPlayer::hidedHelmet);

  // Names the catalog lacks (a path, a battle-royale set, a set without that piece) are no armor.
  wearClones("../../suits/Robot", "Scrap", "Jason", "Military");
  EXPECT_EQ(ArmorOf(copy).CurSet.AllSetNames(), (std::vector<std::string>{"None", "None", "Military", "None"}));
  // wornArmor keeps the order of the call, with the legs last, while AllSetNames puts the legs
  // third. The refused names are stored as None, and the Guardian head drawn before is removed.
  EXPECT_EQ(copy->wornArmor, (std::vector<std::string>{"None", "None", "None", "Military"}));
  EXPECT_EQ(HeadParts(copy), 0);
}

TEST_F(ArmorOnAvatarNetworkTest, TheOwnAvatarStartingInABattleTellsTheOthersWhatItWears) {
  auto bob = Meet();
  // The set and the battle flag have to be in place before the avatar is made, as its start acts
  // on them.
  ArmorController::SetCurrentSet(ArmorSet("Guardian", "None", "None", "Military"));
  ModeController::IsInBattle = true;
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 50, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  const int myActor = SharedRealtime().LocalPlayer()->ActorNumber();
  PlayerManager_2* mine = AvatarOf(SharedRealtimePtr(), myActor);
  PlayerManager_2* bobsCopy = AvatarOf(bob, myActor);
  ASSERT_TRUE(mine && bobsCopy);
  EXPECT_EQ(HeadParts(mine), 1);
  ASSERT_TRUE(PumpUntil([&] { return bobsCopy->wornArmor.size() == 4; }));
  EXPECT_EQ(bobsCopy->wornArmor, (std::vector<std::string>{"Guardian", "None", "None", "Military"}));
  // Longer than the 0.1 s the stats wait. One piece each of two sets brings no jump bonus, so the
  // height is 0.8.
  world_.RunFor(0.15);
  EXPECT_FLOAT_EQ(mine->motor.body->jumpBaseHeight, 0.8f);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 10.0f + 4.0f);
}

}  // namespace
