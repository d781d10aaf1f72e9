// The battle-royale schedule on the in-process room server: the first client's schedule,
// the master's moves of the start, the plan from the master or from the reserve planner,
// and a late joiner sent back to the garage. The room clock is the manual game clock here.
#include <gtest/gtest.h>

#include "../rooms/RoomsTestSupport.h"
#include "core/PropManager.h"
#include "match/battleroyale/BattleRoyaleTimer.h"
#include "match/battleroyale/PlannedZoneReducing.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"

namespace rooms_test {
namespace {

using BattleRoyale::BattleRoyaleTimer;
using BattleRoyale::PlannedZoneReducing;
using platform::RealtimeTable;
using platform::RealtimeValue;
using platform::SharedRealtime;

constexpr double kClockStart = 5000.0;

RealtimeTable InBattle() {
  RealtimeTable table;
  table.Set(RealtimeValue(PhotonKeys::PLAYER_IS_IN_BATTLE), RealtimeValue(true));
  return table;
}

class BattleRoyaleScheduleTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    SetConfig("TimeWaitPlayers", "30");
    SetConfig("BattleRoyaleMinPlayers", "2");
    SetConfig("TimeShowStorm", "5");
    SetConfig("ReducionData", R"([{"waitTime":5,"reduceTime":5,"radius":0.5,"damage":1},
                                  {"waitTime":5,"reduceTime":5,"radius":0.2,"damage":2}])");
    BattleRoyaleTimer::SetClockForTests([] { return kClockStart + platform::Time::GameTimeAsDouble(); });
    ModeController::SetModeGame(GameMode::Battle_Royale);
    ModeController::isOnline = true;
  }
  static int64_t Now() { return BattleRoyaleTimer::GetServerTime(); }
  static int64_t Room(const char* key) { return PropManager::GetRoomLong(key); }

  // The program's client in room "Royale" of `maxPlayers`, with `others` raw clients; it
  // makes the room (and is the master) unless `othersFirst`.
  void Enter(int others, uint8_t maxPlayers, bool othersFirst = false) {
    SharedRealtime().SetAuthUserId("me");
    ASSERT_TRUE(SharedRealtime().Connect(kAppVersion));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    const platform::RoomOptions options = ListedRoom(7, "BattleRoyale1", 5, 0, maxPlayers);
    if (othersFirst) {
      Host("host", "Royale", options, InBattle());
      ASSERT_TRUE(SharedRealtime().JoinRoom("Royale"));
    } else {
      ASSERT_TRUE(SharedRealtime().CreateRoom("Royale", options));
    }
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InRoom(); }));
    for (int i = othersFirst ? 1 : 0; i < others; ++i) {
      auto other = Other("u" + std::to_string(i));
      other->LocalPlayer()->SetCustomProperties(InBattle());
      ASSERT_TRUE(other->JoinRoom("Royale"));
      ASSERT_TRUE(PumpUntil([&] { return other->InRoom(); }));
    }
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(SharedRealtime().PlayerList().size()) == others + 1; }));
    PropManager::SetPlayerBool(SharedRealtime().LocalPlayer(), PhotonKeys::PLAYER_IS_IN_BATTLE, true);
    Settle(0.1);
  }
  BattleRoyaleTimer* StartTimer() {
    auto* timer = platform::GameObject::Create("Battle")->AddComponent<BattleRoyaleTimer>();
    world_.Step();
    timer->StartNewMatch();
    return timer;
  }
  bool PumpGame(const std::function<bool()>& done, double seconds = 20.0) { return PumpUntil(done, seconds); }
};

TEST_F(BattleRoyaleScheduleTest, TheFirstClientSchedulesAndAFullRoomStartsEarlyWithThePlan) {
  Enter(2, 8);
  const int64_t scheduledAt = Now();
  StartTimer();
  ASSERT_TRUE(PumpGame([] { return Room(PhotonKeys::ROOM_START_KEY) != 0; }));
  // The timer schedules on its first frame, which may fall a whole second after scheduledAt
  // while the room's replies are on their way.
  const int64_t scheduledStart = Room(PhotonKeys::ROOM_START_KEY);
  EXPECT_NEAR(static_cast<double>(scheduledStart), static_cast<double>(scheduledAt + 30), 1.0);
  EXPECT_NEAR(static_cast<double>(Room(PhotonKeys::ROOM_CREATE_TIME_KEY)), static_cast<double>(scheduledAt), 1.0);
  EXPECT_EQ(PropManager::GetRoomInt(PhotonKeys::ROOM_MIN_PLAYERS), 2);

  Settle(0.2);
  EXPECT_EQ(Room(PhotonKeys::ROOM_START_KEY), scheduledStart) << "a room not yet full waits";

  // A full room: with more than 14 s left the master moves the start to now + 15, and with
  // everyone in battle and 14 s or less, to now + 3.
  ASSERT_TRUE(SharedRealtime().CurrentRoom()->SetMaxPlayers(3));
  const int64_t filledAt = Now();
  ASSERT_TRUE(PumpGame([&] { return Room(PhotonKeys::ROOM_START_KEY) <= Now() + 15; }));
  EXPECT_LE(Room(PhotonKeys::ROOM_START_KEY) - filledAt, 16);
  ASSERT_TRUE(PumpGame([&] { return Room(PhotonKeys::ROOM_START_KEY) - Now() <= 3; }));
  EXPECT_LE(Room(PhotonKeys::ROOM_START_KEY) - filledAt, 5) << "moved to now + 3 as soon as 14 s were left";

  ASSERT_TRUE(PumpGame([] { return !PropManager::GetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING).empty(); }));
  const auto plan = PlannedZoneReducing::Parse(PropManager::GetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING));
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->zoneCycles.size(), 3u);
  EXPECT_EQ(plan->timeShowStorm, plan->timeStart + 5);
  ASSERT_TRUE(PumpGame([] { return BattleRoyaleTimer::plannedZoneReducing.has_value(); }));
  EXPECT_TRUE(PropManager::GetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE)) << "closed at the start";
}

TEST_F(BattleRoyaleScheduleTest, TooFewPlayersPushTheStartBackAndReopenTheRoom) {
  SetConfig("BattleRoyaleMinPlayers", "3");
  Enter(1, 8);
  StartTimer();
  ASSERT_TRUE(PumpGame([] { return Room(PhotonKeys::ROOM_START_KEY) != 0; }));
  const int64_t first = Room(PhotonKeys::ROOM_START_KEY);
  ASSERT_TRUE(PumpGame([&] { return Room(PhotonKeys::ROOM_START_KEY) != first; }, 40.0));
  EXPECT_EQ(Room(PhotonKeys::ROOM_START_KEY), first + 30) << "extended by the whole wait";
  EXPECT_GE(first - Now(), 3) << "extended with 4 s or more to go";
  EXPECT_FALSE(PropManager::GetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE));
}

TEST_F(BattleRoyaleScheduleTest, WithoutAUsablePlanFromTheMasterTheSecondActorMakesItAfterTwentyOneSeconds) {
  Enter(1, 8, true);  // the host is the master and makes no plan, only a broken text
  PropManager::SetRoomLong(PhotonKeys::ROOM_START_KEY, Now() + 5);
  PropManager::SetRoomInt(PhotonKeys::ROOM_MIN_PLAYERS, 2);
  PropManager::SetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING, "{\"timeStart\":");
  ASSERT_TRUE(PumpGame([] { return Room(PhotonKeys::ROOM_START_KEY) != 0; }));
  StartTimer();
  ASSERT_TRUE(PumpGame([] { return Room(PhotonKeys::ROOM_START_KEY) <= Now(); }));
  const int64_t started = Now();
  ASSERT_TRUE(PumpGame([] { return PlannedZoneReducing::Parse(PropManager::GetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING)).has_value(); }, 40.0));
  EXPECT_NEAR(static_cast<double>(Now() - started), 21.0, 1.5);
  EXPECT_TRUE(PlannedZoneReducing::Parse(PropManager::GetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING)).has_value());
}

TEST_F(BattleRoyaleScheduleTest, ALateJoinerIsToldAndSentBack) {
  Enter(1, 8, true);
  PropManager::SetRoomLong(PhotonKeys::ROOM_START_KEY, Now() + 1);
  ASSERT_TRUE(PumpGame([] { return Room(PhotonKeys::ROOM_START_KEY) != 0; }));
  StartTimer();
  ASSERT_TRUE(PumpGame([this] { return log_.Contains("DisconnectAFKAbstract LoadGarage"); }));
  EXPECT_TRUE(log_.Contains("1082"));
  EXPECT_TRUE(log_.Contains("BattleRoyalTimer: StartNewMatch: disconnect"));
}

}  // namespace
}  // namespace rooms_test
