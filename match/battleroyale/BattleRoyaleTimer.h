#pragma once
// The clock of a battle-royale match. It has no match length: it schedules the start in room
// properties (open to newcomers while the room fills, pushed back while too few are in
// battle, brought forward when the room is full, closed for the last seconds), has one
// client draw the zone plan and publish it as JSON with reserve planners when the master
// does not, starts the match on every client once the plan has arrived, and drives the
// storm through its circles from the shared plan and the shared room clock, so every client
// sees the same storm at the same time. All times are whole seconds of the room clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/EventHandler.h"
#include "match/BaseTimer.h"
#include "match/battleroyale/PlannedZoneReducing.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

namespace BattleRoyale {

class BattleRoyaleTimer : public BaseTimer {
 public:
  static constexpr const char* MinPlayersKey = "BattleRoyaleMinPlayers";
  // The room clock counts milliseconds in 32 bits; its wrap, taken up to a whole second.
  static constexpr int64_t WrapSeconds = 4294968;
  static constexpr float ReservePlanningSeconds = 21.0f;
  static constexpr float CloseRoomSeconds = 5.0f;

  static inline platform::Ref<BattleRoyaleTimer> instance;
  std::string jsonPlan;
  static inline std::optional<PlannedZoneReducing> plannedZoneReducing;
  static inline EventHandler<> onPlanCreated{EventStart::Empty};
  platform::TaskHandle reservePlanning;

  BattleRoyaleTimer();

  long long GetTimeLeft() override { return 0; }
  long long GetTimePassed() override { return 0; }
  void OffTime() override {}
  void StartNewMatch() override;
  void StartTimer() override {}
  void StopTimer() override;

  static int64_t GetServerTime();
  static double GetServerTimeDouble();
  // The two reads above from a clock reading and the room's "RoomCreateTime".
  static int64_t ServerTimeFrom(double clock, int64_t roomCreateTime);
  static double ServerTimeDoubleFrom(double clock, int64_t roomCreateTime);
  static int64_t GetTimeWaitPlayers();
  static bool NeedMorePlayers();
  static int GetCountPlayersInBattle();

  // One frame of the lobby countdown: what the room's start and visibility become.
  enum class LobbyAction { Wait, StartIn15, StartIn3, Extend, Start };
  struct LobbyView {
    int64_t left = 0;  // seconds to "StartTime"
    int inBattle = 0;
    int players = 0;
    int maxPlayers = 0;  // 0: no limit
    int minPlayers = 0;
    bool master = false;
  };
  struct LobbyStep {
    LobbyAction action = LobbyAction::Wait;
    bool open = false;  // "Invis" becomes the opposite
  };
  static LobbyStep DecideLobby(const LobbyView& view);

  void Planning();
  void CreatePlan();
  void UpdatePlan();

  // Tests read the room clock from here instead of the realtime service.
  static void SetClockForTests(std::function<double()> clock) { clockForTests = std::move(clock); }
  static void ResetForTests();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task StartingNewMatch();
  platform::Task WaitForStart();
  platform::Task WaitForPlanning();
  platform::Task ReservePlanning();
  platform::Task ReserveCloseRoom();
  platform::Task BattleInProcess();
  void SetDayNightTime();
  static double Clock();
  static void SetInvisible(bool invisible);

  static inline std::function<double()> clockForTests;
};

}  // namespace BattleRoyale
