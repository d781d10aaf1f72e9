#include <gtest/gtest.h>

#include <string>

#include "core/Events.h"
#include "core/PropManager.h"
#include "match/blueprints/GunSetManager.h"
#include "platform/gamedata/GameDataStore.h"
#include "rooms/ModeController.h"
#include "tests/rooms/RoomsTestSupport.h"
#include "tests/support/CleanRun.h"

namespace {

constexpr const char* Document = R"(
@BR_Guns BR_Gun_Slot1
Slot=1
Rank=1
@BR_Guns BR_Gun_Slot2
Slot=2
Rank=1
@BR_GunSets BR_GunSet_5
ID=5
Set=GunSet5
Slot=0
)";

class GunSetRoomTest : public rooms_test::RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(rooms_test::kMaps) + Document));
    ModeController::SetModeGame(GameMode::Battle_Royale);
  }
  // Bob hosts "House"; the program's client joins it. The last set bob sees of us.
  std::shared_ptr<platform::RealtimeClient> Meet() {
    auto bob = Host("bob", "House", rooms_test::ListedRoom(4, "Wonderful_House"));
    platform::SharedRealtime().SetAuthUserId("alice");
    EXPECT_TRUE(platform::SharedRealtime().Connect(rooms_test::kAppVersion));
    EXPECT_TRUE(PumpUntil([] { return platform::SharedRealtime().InLobby(); }));
    EXPECT_TRUE(platform::SharedRealtime().JoinRoom("House"));
    EXPECT_TRUE(PumpUntil([&] { return platform::SharedRealtime().InRoom() && bob->PlayerList().size() == 2; }));
    return bob;
  }
  static std::shared_ptr<platform::RealtimePlayer> AliceSeenBy(const std::shared_ptr<platform::RealtimeClient>& bob) {
    for (const auto& player : bob->PlayerList()) {
      if (player != bob->LocalPlayer()) return player;
    }
    return nullptr;
  }
};

TEST_F(GunSetRoomTest, TheSetOfTheCurrentWeaponSlotIsPublishedAndNoneAsMinusOne) {
  auto bob = Meet();
  GunSetManager::Instance().EquipGunSet(5);

  Events::OnWeaponChanged("BR_Gun_Slot1");
  EXPECT_TRUE(PumpUntil([&] { return PropManager::GetPlayerInt(AliceSeenBy(bob), GunSetManager::PLAYER_PROP) == 5; }));

  Events::OnWeaponChanged("BR_Gun_Slot2");
  EXPECT_TRUE(PumpUntil([&] { return PropManager::GetPlayerInt(AliceSeenBy(bob), GunSetManager::PLAYER_PROP) == -1; }))
      << "a slot without a set";
}

}  // namespace
