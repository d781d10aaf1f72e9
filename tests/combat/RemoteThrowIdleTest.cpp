// A thrown weapon on another player's avatar: once the owner's clip state changes (after a
// throw), the copy's gun plays the idle that matches it.
#include <glm/geometric.hpp>

#include "CombatTestSupport.h"
#include "combat/weapons/WeaponGrenade.h"
#include "platform/anim/Animation.h"
#include "platform/realtime/NetworkView.h"
#include "rooms/RoomsTestSupport.h"
#include "server/userdata/catalog/GameData.h"

namespace combat_test {
namespace {

using platform::SharedRealtime;
using platform::SharedRealtimePtr;

// The text is kWeapons with one more record, so a single load brings in both. The name Weapon_20
// has to stay equal to the one passed to SpawnWeaponModel below.
const std::string kGrenadeItems = std::string(kWeapons) + R"(@PlayerGuns Weapon_20
type=Grenade
Slot=3
Damage=50
Rapid=0.2
AmmoClip=3
AmmoAtStart=6
AmmoMax=6
LifeTime=5
Whizzbang=Whizzbangs/Grenade_Test
)";

// Two clients share one process: Bob, who hosts the room, and the shared client signed in as
// alice. Bob's avatar therefore has a copy on the shared client, and the test drives that copy.
class RemoteThrowIdleTest : public rooms_test::RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    // The text is loaded before GameData::Init(), and the templates are registered before the
    // helper spawns an avatar or a weapon model.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kGrenadeItems)));
    Data::GameData::Init();
    WeaponResources::RegisterAll();
    PlayerTemplate::Register();
    platform::GameObject::Create("Pool")->AddComponent<ObjectPool>();
    ModeController::IsInBattle = true;
    ModeController::isOnline = true;
  }
  // Bob's avatar as this client sees it, holding the thrown weapon.
  WeaponGrenade* ArmBobsCopy(PlayerManager_2** copy) {
    auto bob = Host("bob", "House", rooms_test::ListedRoom(4, "Wonderful_House"));
    SharedRealtime().SetAuthUserId("alice");
    EXPECT_TRUE(SharedRealtime().Connect(rooms_test::kAppVersion));
    EXPECT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    EXPECT_TRUE(SharedRealtime().JoinRoom("House"));
    // Both ends must agree that two players are present before Bob creates his avatar.
    EXPECT_TRUE(PumpUntil([&] { return SharedRealtime().InRoom() && bob->PlayerList().size() == 2; }));
    EXPECT_NE(bob->Instantiate("Player", {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    const int bobActor = bob->LocalPlayer()->ActorNumber();
    PlayerManager_2* found = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      // An avatar counts only if its view belongs to the shared client and its owner is Bob's
      // actor number, which rules out Bob's own instance and any avatar of alice.
      for (PlayerManager_2* avatar : PlayerManager_2::All()) {
        const platform::NetworkView* view = avatar->View();
        if (view && view->Client() == SharedRealtimePtr() && view->OwnerActorNumber() == bobActor) found = avatar;
      }
      return found != nullptr;
    }));
    // A failed EXPECT does not leave the function, so a missing avatar is answered with null and
    // ends the test at the caller's ASSERT_NE.
    if (!found) return nullptr;
    world_.Step();
    EXPECT_FALSE(found->IsMine());
    platform::GameObject* model = WeaponModelsLoader::SpawnWeaponModel("Weapon_20", found->container.Get(), false);
    if (!model) return nullptr;
    auto* controller = model->GetComponent<WeaponController>();
    controller->Init(found->anim(), found, 1);
    auto* weapon = dynamic_cast<WeaponGrenade*>(controller->MyWeaponLogic.Get());
    if (!weapon) return nullptr;
    weapon->Armed(found->wpn_right());
    // The gun needs a clip of this name before the state changes, as the test asks for it by name.
    model->GetComponent<platform::Animation>()->AddClip({"idle_empty", 1.0f, platform::WrapMode::Loop});
    world_.Step();
    *copy = found;
    return weapon;
  }
};

TEST_F(RemoteThrowIdleTest, TheCopysGunSwitchesToTheIdleOfTheOwnersClipState) {
  PlayerManager_2* copy = nullptr;
  WeaponGrenade* weapon = ArmBobsCopy(&copy);
  ASSERT_NE(weapon, nullptr);
  platform::Animation* gun = weapon->GunAnim.Get();
  ASSERT_NE(gun, nullptr);
  // Starting from a known idle means that the first check can pass only through a switch.
  gun->Play("idle");
  copy->SetIsNoAmmo(true);
  world_.Step(2);
  EXPECT_TRUE(gun->IsPlaying("idle_empty"));
  // Clearing the flag checks the way back too.
  copy->SetIsNoAmmo(false);
  world_.Step(2);
  EXPECT_TRUE(gun->IsPlaying("idle"));
}

}  // namespace
}  // namespace combat_test
