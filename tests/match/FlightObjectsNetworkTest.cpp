// The fall's flier and trail between clients of the in-process room server: the other
// client sees the owner's chosen trail and then flier on its copy of the owner's avatar, and
// what another client sends (the avatar's name, the trail key, the template, a destroy
// request) can neither put a cosmetic on somebody else's avatar nor name anything outside
// the catalog.
#include "../rooms/RoomsTestSupport.h"
#include "core/PropManager.h"
#include "match/battleroyale/FlightObjects.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "match/blueprints/BattleRoyaleEquipData.h"
#include "platform/object/Transform.h"
#include "platform/resource/Resources.h"
#include "rooms/CameraTPS.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"

namespace rooms_test {
namespace {

using BattleRoyale::Parashute;
using BattleRoyale::PlayerFlightController;
using BattleRoyale::TrailPlayer;
using platform::SharedRealtime;
using platform::SharedRealtimePtr;
using Client = std::shared_ptr<platform::RealtimeClient>;

// Two fliers and two trails, told apart by Slot. The tests rely on OnlyArms: Trail_102 with 0
// hangs four lines on the avatar, Trail_14 with 1 only two. The section names are the keys that
// travel between the clients.
constexpr const char* kFlightCatalog = R"(@BR_TrailsMechanisms Flier_0
ItemID=0
Slot=Fliers
@BR_TrailsMechanisms Flier_3
ItemID=3
Slot=Fliers
@BR_TrailsMechanisms Trail_14
ItemID=14
Slot=Lines
OnlyArms=1
@BR_TrailsMechanisms Trail_102
ItemID=102
Slot=Lines
OnlyArms=0
)";

// Both clients live in one process, so a search by type finds the objects of both; the view's
// client sorts them. Call it again after each pump instead of keeping the result, since the
// pointers do not own their objects and a destroy message can end them.
template <typename Part>
std::vector<Part*> On(const Client& client) {
  std::vector<Part*> found;
  for (Part* part : platform::Object::FindObjectsOfType<Part>()) {
    if (part->View() && part->View()->Client() == client) found.push_back(part);
  }
  return found;
}

// Bob hosts the room and alice joins it through the shared client, which is the one the game code
// uses. Alice's avatar therefore exists twice: mine on her own client, copy on bob's. Bob has no
// avatar.
class FlightObjectsNetworkTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(kMaps) + kFlightCatalog));
    DataTransfer::Maps::GetMaps();
    PlayerTemplate::Register();
    BattleRoyale::RegisterFlightTemplates();
    // Flier 3 pulls the camera further back than the default.
    platform::Resources::RegisterTemplate("BattleRoyale/Flier_3", [](platform::GameObject& root) {
      root.AddComponent<platform::NetworkView>();
      auto* flier = root.AddComponent<Parashute>();
      flier->Item.ItemId = "Flier_3";
      flier->cameraDistance = -22.0f;
    });

    bob = Host("bob", "Royale", ListedRoom(7, "BattleRoyale1"));
    SharedRealtime().SetAuthUserId("alice");
    ASSERT_TRUE(SharedRealtime().Connect(kAppVersion));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    ASSERT_TRUE(SharedRealtime().JoinRoom("Royale"));
    // Each side learns of the join through its own messages, so both are awaited; alice's actor
    // number is read only after that.
    ASSERT_TRUE(PumpUntil([&] { return SharedRealtime().InRoom() && bob->PlayerList().size() == 2; }));
    alice = SharedRealtime().LocalPlayer()->ActorNumber();
    ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 300, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    // Both lookups ask for alice as owner and differ only in the client. They run again on each
    // pump until the avatar exists on both sides.
    ASSERT_TRUE(PumpUntil([&] {
      mine = AvatarOf(SharedRealtimePtr(), alice);
      copy = AvatarOf(bob, alice);
      return mine && copy;
    }));
    ModeController::SetModeGame(GameMode::Battle_Royale);
  }

  // Gives null while the avatar has not arrived, which lets SetUp poll with it.
  static platform::Transform* AvatarOf(const Client& client, int ownerActor) {
    for (PlayerManager_2* avatar : PlayerManager_2::All()) {
      const platform::NetworkView* view = avatar->View();
      if (view && view->Client() == client && view->OwnerActorNumber() == ownerActor) return &avatar->GetTransform();
    }
    return nullptr;
  }
  // How many trail lines hang at the avatar's trail points.
  static int TrailLines(platform::Transform& avatar) {
    int lines = 0;
    for (const std::string& name : TrailPlayer::PointsNamesFull())
      if (platform::Transform* point = PropManager::FindTransform(&avatar, name)) lines += point->ChildCount();
    return lines;
  }

  Client bob;
  int alice = 0;
  platform::Transform* mine = nullptr;
  platform::Transform* copy = nullptr;
};

TEST_F(FlightObjectsNetworkTest, TheOtherClientSeesTheChosenTrailThenTheChosenFlierOnTheOwnersAvatar) {
  // The camera must exist before the flight starts, since the flight writes its distance into
  // addValue; the step gives it a first frame.
  auto* camera = platform::GameObject::Create("Camera_TPS")->AddComponent<CameraTPS>();
  world_.Step();
  BattleRoyaleEquipData& equip = BattleRoyaleEquipData::Instance();
  // The first flight needs no Equip call: the added items are the ones used, the trail in free
  // fall and the flier after it.
  equip.AddItem(102);
  equip.AddItem(3);

  PlayerFlightController::FlyFree();
  // Waits for the lines as well as the object, because the trail object can reach bob before its
  // lines hang on the copy.
  ASSERT_TRUE(PumpUntil([&] { return On<TrailPlayer>(bob).size() == 1 && TrailLines(*copy) == 4; }));
  TrailPlayer* seen = On<TrailPlayer>(bob).front();
  EXPECT_EQ(seen->TrailId, "Trail_102");
  EXPECT_EQ(seen->GetTransform().Parent(), copy);
  EXPECT_EQ(TrailLines(*mine), 4);
  EXPECT_FLOAT_EQ(camera->addValue.z, PlayerFlightController::THIRD_VIEW_OFFSET);

  PlayerFlightController::FlyOnParashute();
  // The same care for the flier: it may exist on bob's side before it is attached, and its parent
  // is checked next.
  ASSERT_TRUE(PumpUntil([&] { return On<Parashute>(bob).size() == 1 && On<Parashute>(bob).front()->Parent(); }));
  Parashute* flier = On<Parashute>(bob).front();
  EXPECT_EQ(flier->Item.ItemId, "Flier_3");
  EXPECT_EQ(flier->GetTransform().Parent(), copy);
  EXPECT_FLOAT_EQ(camera->addValue.z, -22.0f) << "the flier's own camera distance";
  EXPECT_NE(PropManager::FindTransform(copy, Parashute::MAGIC_PUFF), nullptr) << "a puff where the flier opens";
  ASSERT_TRUE(PumpUntil([&] { return On<TrailPlayer>(bob).empty() && TrailLines(*copy) == 0; }))
      << "the trail goes when the flier opens";
  EXPECT_EQ(TrailLines(*mine), 0);

  // A smaller trail the next time: hands only.
  equip.Equip(14);
  PlayerFlightController::FlyFree();
  ASSERT_TRUE(PumpUntil([&] { return On<Parashute>(bob).empty() && TrailLines(*copy) == 2; }));
  PlayerFlightController::DestroyAllFlyObjects();
  EXPECT_TRUE(PumpUntil([&] { return On<TrailPlayer>(bob).empty() && TrailLines(*copy) == 0; }));
}

TEST_F(FlightObjectsNetworkTest, WhatAnotherClientSendsCannotDressSomebodyElseOrLeaveTheCatalog) {
  const std::string aliceName = mine->GetGameObject().Name();
  const glm::quat none(1, 0, 0, 0);
  using platform::RealtimeValue;
  // Bob has no avatar: whatever he creates belongs to him and waits for his own avatar.
  ASSERT_NE(bob->Instantiate(TrailPlayer::PATH_CONTROLLER, {}, none, 0, {RealtimeValue(aliceName), RealtimeValue("Trail_102")}), nullptr);
  ASSERT_NE(bob->Instantiate(TrailPlayer::PATH_CONTROLLER, {}, none, 0, {RealtimeValue(aliceName), RealtimeValue("../../x")}), nullptr);
  ASSERT_NE(bob->Instantiate(TrailPlayer::PATH_CONTROLLER, {}, none, 0, {RealtimeValue(aliceName), RealtimeValue("Flier_3")}), nullptr);
  ASSERT_NE(bob->Instantiate(TrailPlayer::PATH_CONTROLLER, {}, none, 0, {RealtimeValue(int32_t{102})}), nullptr);
  ASSERT_NE(bob->Instantiate("BattleRoyale/Flier_3", {}, none, 0, {RealtimeValue(aliceName)}), nullptr);
  EXPECT_EQ(bob->Instantiate("BattleRoyale/Trail_102", {}, none, 0, {RealtimeValue(aliceName)}), nullptr)
      << "a trail key is no flier";
  ASSERT_TRUE(PumpUntil([&] { return On<TrailPlayer>(SharedRealtimePtr()).size() == 4; }));
  // Something that must not happen cannot be waited for, so the messages are given time to settle
  // before the checks.
  Settle();

  std::vector<std::string> kept;
  for (TrailPlayer* trail : On<TrailPlayer>(SharedRealtimePtr())) {
    EXPECT_NE(trail->GetTransform().Parent(), mine);
    // A refused key leaves TrailId empty, so of the four objects only the first adds to the list.
    if (!trail->TrailId.empty()) kept.push_back(trail->TrailId);
  }
  EXPECT_EQ(kept, std::vector<std::string>{"Trail_102"}) << "only the catalog trail is kept";
  ASSERT_EQ(On<Parashute>(SharedRealtimePtr()).size(), 1u);
  // The flier names alice but belongs to bob, who has no avatar, so it stays without a parent.
  EXPECT_EQ(On<Parashute>(SharedRealtimePtr()).front()->Parent(), nullptr);
  EXPECT_EQ(TrailLines(*mine), 0);

  // Bob, the master client, asks to destroy alice's flier: it stays on both clients.
  BattleRoyaleEquipData::Instance().AddItem(3);
  PlayerFlightController::FlyOnParashute();
  // Two on bob's side: his own unattached flier and the copy of alice's.
  ASSERT_TRUE(PumpUntil([&] { return On<Parashute>(bob).size() == 2; }));
  // Picks alice's flier by its owner and asks through bob's copy. Both are still counted after
  // settling, and hers must still hang on her own avatar.
  for (Parashute* flier : On<Parashute>(bob))
    if (flier->View()->OwnerActorNumber() == alice) flier->NetworkDestroy();
  Settle();
  EXPECT_EQ(On<Parashute>(bob).size(), 2u);
  ASSERT_NE(PlayerFlightController::Flier(), nullptr);
  EXPECT_EQ(PlayerFlightController::Flier()->GetComponent<Parashute>()->Parent(), mine);
}

}  // namespace
}  // namespace rooms_test
