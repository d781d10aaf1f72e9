#pragma once
// Two clients of the in-process room server in one battle room: the program's own player
// (Alice) and Bob, with the projectile items and models and an object pool.
#include <memory>

#include "ProjectileTestSupport.h"
#include "rooms/RoomsTestSupport.h"

namespace combat_test {

class OnlineProjectileFixture : public rooms_test::RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    LoadProjectileItems();
    RegisterProjectileModels();
    platform::GameObject::Create("Pool")->AddComponent<ObjectPool>();
    ModeController::IsInBattle = true;
    ModeController::isOnline = true;
    bob_ = Host("bob", "House", rooms_test::ListedRoom(4, "Wonderful_House"));
    platform::SharedRealtime().SetAuthUserId("alice");
    ASSERT_TRUE(platform::SharedRealtime().Connect(rooms_test::kAppVersion));
    ASSERT_TRUE(PumpUntil([] { return platform::SharedRealtime().InLobby(); }));
    ASSERT_TRUE(platform::SharedRealtime().JoinRoom("House"));
    ASSERT_TRUE(PumpUntil([&] { return platform::SharedRealtime().InRoom() && bob_->PlayerList().size() == 2; }));
  }

  std::shared_ptr<platform::RealtimeClient> bob_;
};

}  // namespace combat_test
