/*
 * Drives a match's schedule on each client, from the lobby countdown to the last storm circle,
 * with the room's properties as the state the clients share. StartNewMatch sets or reads the start
 * time, then runs WaitForStart and WaitForPlanning side by side. When the countdown ends, one
 * client writes a plan into the room; WaitForPlanning picks it up on every client, its author
 * included, and starts BattleInProcess. Schedule times are whole server seconds from
 * GetServerTime, so clients agree without messaging each other. StopTimer ends all of these tasks
 * at once.
 */
#include "match/battleroyale/BattleRoyaleTimer.h"

#include <algorithm>
#include <cmath>

#include "core/Events.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/StormController.h"
#include "match/world/DayNightController.h"
#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"
#include "platform/task/TaskScheduler.h"
#include "platform/task/Waits.h"
#include "rooms/DisconnectAFKAbstract.h"
#include "rooms/DisconnectAFKController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/RoomMessage.h"
#include "rooms/SceneObjectInstantiater.h"
#include "ui/MinimapController.h"

namespace BattleRoyale {
namespace {

using State = StormController::StormState;

void SetStormState(State state) { StormController::stormState = state; }

// Callers pass the seconds left in the new state, or 0 when there is nothing to count down.
void ShowState(long long seconds) {
  if (BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get()) panel->UpdateState(seconds);
}

// The fraction runs from 0 at the first circle to 1 at the second. The first circle is not const
// because the storm may fill it in.
void MoveStorm(ZoneCycles& from, const ZoneCycles& to, float fraction) {
  if (StormController* storm = StormController::instance.Get()) storm->SetCicle(from, to, fraction);
}

// Holds no readable plan until a client has published one, so callers parse it before relying on
// it.
std::string PlanText() { return PropManager::GetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING); }

}  // namespace

BattleRoyaleTimer::BattleRoyaleTimer() {
  speed = 10.0f;
  sinCoef = 0.15f;
  defScale = 1.2f;
}

// The lambdas are registered under slot keys because a lambda cannot be compared later; OnDestroy
// removes them by the same two numbers, which must stay in step.
void BattleRoyaleTimer::Start() {
  instance = platform::Ref<BattleRoyaleTimer>(this);
  Events::OnMatchAbandoned += {ListenerKey::Slot(this, 0), [this] { StopTimer(); }};
  Events::OnBattleRoyalEnd += {ListenerKey::Slot(this, 1), [this] { StopTimer(); }};
}

void BattleRoyaleTimer::OnDestroy() {
  Events::OnMatchAbandoned.Remove(ListenerKey::Slot(this, 0));
  Events::OnBattleRoyalEnd.Remove(ListenerKey::Slot(this, 1));
  // Leaves the reference alone if another timer has taken it over.
  if (instance.Get() == this) instance = {};
}

void BattleRoyaleTimer::StartNewMatch() { StartTask(StartingNewMatch()); }

// Ends every task of this object, including the loops in BattleInProcess and ReserveCloseRoom that
// have no exit of their own.
void BattleRoyaleTimer::StopTimer() {
  StopAllTasks();
  isActive_ = false;
}

double BattleRoyaleTimer::Clock() { return clockForTests ? clockForTests() : platform::SharedRealtime().Time(); }

// Rounds up to whole seconds and undoes a wrap of the clock. A clock of 100.2 gives 101. If the
// room was created at 5000 and the clock reads 12.3, it must have wrapped, so the result is 13 +
// WrapSeconds. Zero is passed through as the sign that no time is known yet.
int64_t BattleRoyaleTimer::ServerTimeFrom(double clock, int64_t roomCreateTime) {
  const int64_t now = static_cast<int64_t>(std::ceil(clock));
  if (now >= roomCreateTime) return now;
  if (now == 0) return 0;  // not synchronised yet
  return now + WrapSeconds;
}

// Same wrap rule without the rounding, for the storm's smooth movement. The whole-second version
// can run almost a second ahead of this one: 101 against 100.2.
double BattleRoyaleTimer::ServerTimeDoubleFrom(double clock, int64_t roomCreateTime) {
  if (clock >= static_cast<double>(roomCreateTime) || clock == 0.0) return clock;
  return clock + static_cast<double>(WrapSeconds);
}

int64_t BattleRoyaleTimer::GetServerTime() {
  return ServerTimeFrom(Clock(), PropManager::GetRoomLong(PhotonKeys::ROOM_CREATE_TIME_KEY));
}

double BattleRoyaleTimer::GetServerTimeDouble() {
  return ServerTimeDoubleFrom(Clock(), PropManager::GetRoomLong(PhotonKeys::ROOM_CREATE_TIME_KEY));
}

// A missing or negative setting counts as 0.
int64_t BattleRoyaleTimer::GetTimeWaitPlayers() {
  return std::max<int64_t>(PropManager::GetConfigInt("TimeWaitPlayers", 0), 0);
}

// Counts players who have set their in-battle flag, which can be fewer than the players in the
// room.
int BattleRoyaleTimer::GetCountPlayersInBattle() {
  int count = 0;
  for (const platform::PlayerPtr& player : platform::SharedRealtime().PlayerList())
    if (PropManager::GetPlayerBool(player, PhotonKeys::PLAYER_IS_IN_BATTLE)) ++count;
  return count;
}

bool BattleRoyaleTimer::NeedMorePlayers() {
  return GetCountPlayersInBattle() < PropManager::GetRoomInt(PhotonKeys::ROOM_MIN_PLAYERS);
}

// WaitForStart calls this every frame, so the property is written only when it changes; otherwise
// each frame would send a room update.
void BattleRoyaleTimer::SetInvisible(bool invisible) {
  if (PropManager::GetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE) != invisible)
    PropManager::SetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE, invisible);
}

// Decides one countdown step from plain values, without touching the room. With 40 seconds left
// and 10 of 10 in battle, the master cuts the wait to 15. With 10 left, a minimum of 4 and all 8
// players in battle, it cuts it to 3; with 7 of 8 in battle it waits. With 10 left and only 2 in
// battle, the start is extended.
BattleRoyaleTimer::LobbyStep BattleRoyaleTimer::DecideLobby(const LobbyView& view) {
  if (view.left > 14) {
    // A limit of 0 means no room or no known limit, and must not read as full.
    const bool full = view.maxPlayers > 0 && view.inBattle >= view.maxPlayers;
    return {view.master && full ? LobbyAction::StartIn15 : LobbyAction::Wait, true};
  }
  // Tested before the player counts, so once time is up the match starts with however many are
  // there.
  if (view.left < 1) return {LobbyAction::Start, false};
  if (view.left >= 4 && view.inBattle < view.minPlayers) return {LobbyAction::Extend, true};
  const bool everyone = view.inBattle == view.players;
  // The lower bound of 4 keeps this from firing again: after the cut 3 seconds are left, and from
  // there the start time no longer moves.
  return {view.master && everyone && view.left >= 4 ? LobbyAction::StartIn3 : LobbyAction::Wait, false};
}

// Sets up the room's schedule if this client is the first, joins it otherwise, and turns away a
// client that comes too late.
platform::Task BattleRoyaleTimer::StartingNewMatch() {
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: StartNewMatch");
  const int64_t wait = GetTimeWaitPlayers();
  SetStormState(State::WAITPLAYERS);
  int64_t start = PropManager::GetRoomLong(PhotonKeys::ROOM_START_KEY);
  platform::Log::Info("BattleRoyalTimer: StartNewMatch: timeStart = {}", start);
  // Zero means the clock is not synchronised. Going on would write a start time near zero into the
  // room and spoil the countdown for everybody.
  if (GetServerTime() == 0) {
    platform::Log::Warning("WARNING! BattleRoyaleTimer.GetServerTime() == 0 !!!");
    co_await platform::WaitUntil([] { return GetServerTime() > 0; });
  }
  platform::Log::Info("BattleRoyalTimer: StartNewMatch: GetServerTime() = {}", GetServerTime());
  // No start time yet means this client opens the schedule. At server time 1000 with a wait of 60,
  // the start becomes 1060 and the creation time 1000; later clock readings are checked against
  // that creation time for a wrap.
  if (start == 0) {
    PropManager::SetRoomLong(PhotonKeys::ROOM_START_KEY, GetServerTime() + wait);
    PropManager::SetRoomLong(PhotonKeys::ROOM_CREATE_TIME_KEY, GetServerTime());
    start = GetServerTime() + wait;
    PropManager::SetRoomInt(PhotonKeys::ROOM_MIN_PLAYERS, PropManager::GetConfigInt(MinPlayersKey, 0));
  }
  // Too late to join: with one second or less to go, the client shows a message, hides the room
  // and returns to the garage. The countdown tasks are not started on this path.
  if (start - GetServerTime() <= 1) {
    platform::Log::Info("BattleRoyalTimer: StartNewMatch: disconnect");
    RoomMessage::Show("1082", 12.0f);
    SetInvisible(true);
    co_await QuelYielders::WaitForSeconds(1.0f);
    if (DisconnectAFKAbstract* watchdog = DisconnectAFKController::disconnectAfk.Get()) watchdog->disconnectedBySelf = true;
    DisconnectAFKAbstract::LoadGarage();
    co_return;
  }
  ShowState(0);
  // Both tasks run from the start on every client, because a client cannot know yet whether it
  // will write the plan or only read it.
  StartTask(WaitForStart());
  StartTask(WaitForPlanning());
  SetDayNightTime();
}

void BattleRoyaleTimer::SetDayNightTime() {
  // The first client starts the room's day; a later one catches up with it.
  const int64_t dayStart = PropManager::GetRoomLong(PhotonKeys::ROOM_START_DAY_KEY);
  // Zero means the day has not begun. For a later client, a day begun at 1000 and a server time of
  // 1090 move the cycle to 90 seconds.
  if (dayStart == 0) {
    PropManager::SetRoomLong(PhotonKeys::ROOM_START_DAY_KEY, GetServerTime());
  } else if (platform::Ref<DayNightController> cycle = DayNightController::instance) {
    cycle->SynchronizationDayTime(static_cast<float>(GetServerTime() - dayStart));
  }
}

// Looks at the room once per frame and applies what DecideLobby returns. Everything is read again
// each time, since another client may have moved the start or joined.
platform::Task BattleRoyaleTimer::WaitForStart() {
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: WaitForStart");
  for (;;) {
    co_await QuelYielders::EndOfFrame();
    const int64_t now = GetServerTime();
    const int64_t start = PropManager::GetRoomLong(PhotonKeys::ROOM_START_KEY);
    // The shared pointer keeps the room alive while it is read; without a room the counts are
    // zero.
    std::shared_ptr<platform::RealtimeRoom> room = platform::SharedRealtime().CurrentRoom();
    LobbyView view;
    view.left = start - now;
    view.inBattle = GetCountPlayersInBattle();
    view.players = room ? room->PlayerCount() : 0;
    view.maxPlayers = room ? room->MaxPlayers() : 0;
    view.minPlayers = PropManager::GetRoomInt(PhotonKeys::ROOM_MIN_PLAYERS);
    view.master = platform::SharedRealtime().IsMasterClient();
    const LobbyStep step = DecideLobby(view);
    // Handled before any output or property change, so the start time stays untouched once
    // planning begins.
    if (step.action == LobbyAction::Start) {
      platform::Log::Info("BattleRoyalTimer.WaitForStart: timeStart = {} Server time is {}", start, now);
      Planning();
      SetInvisible(true);
      co_return;
    }
    UpdateOutput(view.left);
    SetInvisible(!step.open);
    switch (step.action) {
      case LobbyAction::StartIn15: PropManager::SetRoomLong(PhotonKeys::ROOM_START_KEY, now + 15); break;
      case LobbyAction::StartIn3: PropManager::SetRoomLong(PhotonKeys::ROOM_START_KEY, now + 3); break;
      case LobbyAction::Extend:
        // Counted from the room's start time, not from now, so clients that extend from the same
        // start write the same value.
        PropManager::SetRoomLong(PhotonKeys::ROOM_START_KEY, start + GetTimeWaitPlayers());
        break;
      default: break;
    }
  }
}

// The master writes the plan at once; the others start a fallback in case it never arrives. The
// handle is kept so that WaitForPlanning can stop the fallback.
void BattleRoyaleTimer::Planning() {
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: Planning");
  if (platform::SharedRealtime().IsMasterClient())
    CreatePlan();
  else
    reservePlanning = StartTask(ReservePlanning());
}

// Gives the other clients a turn to write the plan, one per waiting period. Every client sorts by
// actor number and so reaches the same order. With actors 3, 5 and 8, actor 5 writes after the
// first empty wait and actor 8 after the second. The list is taken once, so a player who leaves
// still uses up a turn.
platform::Task BattleRoyaleTimer::ReservePlanning() {
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: ReservePlanning");
  std::vector<platform::PlayerPtr> sorted = platform::SharedRealtime().PlayerList();
  std::sort(sorted.begin(), sorted.end(),
            [](const platform::PlayerPtr& a, const platform::PlayerPtr& b) { return a->ActorNumber() < b->ActorNumber(); });
  size_t position = 0;
  while (jsonPlan.empty()) {
    co_await QuelYielders::WaitForSeconds(ReservePlanningSeconds);
    // The text is kept only if it parses, so a broken one does not end the loop.
    if (PlannedZoneReducing::Parse(PlanText())) jsonPlan = PlanText();
    if (!jsonPlan.empty()) break;
    ++position;
    const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
    if (position < sorted.size() && me && sorted[position]->ActorNumber() == me->ActorNumber()) CreatePlan();
  }
}

// Reads the server time once and derives the plan's times from it: at 2000 with a delay of 30, the
// storm shows at 2030. Only the client that writes the plan creates the resources, so they are not
// created once per player.
void BattleRoyaleTimer::CreatePlan() {
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: CreatePlan");
  const int64_t showDelay = std::max<int64_t>(PropManager::GetConfigInt("TimeShowStorm", 0), 0);
  const int64_t now = GetServerTime();
  PlannedZoneReducing plan;
  plan.timeStart = now;
  plan.timeShowStorm = now + showDelay;
  plan.zoneCycles = StormController::GetZoneCycles(now, showDelay);
  plan.timeUfoFly = 30;
  const auto [from, to] = BattleRoyaleScene::SetupUfoPoints();
  plan.ufoPositionStart = Vector3D(from.x, from.y, from.z);
  plan.ufoPositionEnd = Vector3D(to.x, to.y, to.z);
  jsonPlan = plan.ToJson();
  PropManager::SetRoomString(PhotonKeys::PLANNING_ZONE_REDUCING, jsonPlan);
  onPlanCreated.Invoke();
  SceneObjectInstantiater::CreateResource();
}

void BattleRoyaleTimer::UpdatePlan() {
  jsonPlan = PlanText();
  // Becomes empty when the text cannot be parsed, so callers have to check it again.
  plannedZoneReducing = PlannedZoneReducing::Parse(jsonPlan);
}

// Waits until the room holds a readable plan, then starts the battle on this client, whoever wrote
// the plan.
platform::Task BattleRoyaleTimer::WaitForPlanning() {
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: WaitForPlanning");
  co_await QuelYielders::WaitForSeconds(1.0f);
  std::optional<PlannedZoneReducing> plan;
  for (;;) {
    plan = PlannedZoneReducing::Parse(PlanText());
    if (plan) break;  // an empty or broken text is no plan yet
    co_await QuelYielders::EndOfFrame();
  }
  jsonPlan = PlanText();
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: PLANNING_ZONE_REDUCING = <{}>", jsonPlan);
  // Stopped as soon as a plan is known, so that this client does not overwrite it with a second
  // one.
  platform::TaskScheduler::Stop(reservePlanning);
  // Must be set before the lines below: BattleInProcess returns at once without a plan, and the
  // UFO would fly a random line of its own.
  plannedZoneReducing = std::move(plan);
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: WaitForPACK");
  if (SceneObjectInstantiater* objects = SceneObjectInstantiater::Instance.Get()) objects->StartTask(objects->WaitForPACK());
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: BattleInProcess");
  StartTask(BattleInProcess());
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: ReserveCloseRoom");
  StartTask(ReserveCloseRoom());
  platform::Log::Info("BattleRoyal:BattleRoyalTimer: BattleRoyaleController.BattleRoyaleStart");
  BattleRoyaleController::BattleRoyaleStart();
}

// Hides the room again at each interval if it has become visible, so that nobody joins a running
// match. Runs until StopTimer.
platform::Task BattleRoyaleTimer::ReserveCloseRoom() {
  for (;;) {
    co_await QuelYielders::WaitForSeconds(CloseRoomSeconds);
    if (platform::SharedRealtime().InRoom() && !PropManager::GetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE))
      PropManager::SetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE, true);
  }
}

// Plays the plan in three stages: the wait until the storm shows, then a pause and a shrink for
// each circle, then the closed storm. Each step compares the server time with the plan instead of
// adding up frames, so a slow client does not drift.
platform::Task BattleRoyaleTimer::BattleInProcess() {
  if (!plannedZoneReducing) co_return;
  {
    ZoneCycles empty;
    MoveStorm(empty, plannedZoneReducing->zoneCycles[0], 0.0f);
  }
  SetStormState(State::WAITFORSHOWSTORM);
  StormController::currentCicle = -1;
  if (StormController* storm = StormController::instance.Get()) storm->ShowEdge(true);
  ShowState(plannedZoneReducing->timeShowStorm - GetServerTime());
  // A coarse step is enough here, as only the countdown changes.
  while (GetServerTime() < plannedZoneReducing->timeShowStorm) {
    UpdateOutput(plannedZoneReducing->timeShowStorm - GetServerTime());
    co_await QuelYielders::WaitForSeconds(0.2f);
  }
  // Reads the room's plan again, since it may have been replaced during the wait; the check below
  // covers a text that no longer parses.
  UpdatePlan();
  BattleRoyaleController::onShowStorm.Invoke();
  if (!plannedZoneReducing) co_return;
  // The circles are this client's copy: the storm writes the default radius into an empty one.
  std::vector<ZoneCycles> circles = plannedZoneReducing->zoneCycles;
  // Declared outside the loop because the storm writes into it, and the first circle's later
  // passes must see the same object.
  ZoneCycles first;
  for (size_t i = 0; i < circles.size(); ++i) {
    // Each circle starts where the previous one ended; the first starts from an empty one. It must
    // be a reference, or what the storm writes into it would be lost.
    ZoneCycles& from = i == 0 ? first : circles[i - 1];
    const ZoneCycles& to = circles[i];
    SetStormState(State::WAITREDUCE);
    StormController::currentCicle = static_cast<int>(i);
    ShowState(to.timeToStartReduce - GetServerTime());
    MoveStorm(from, to, 0.0f);
    if (platform::Ref<MinimapController> minimap = MinimapController::Instance()) minimap->PaintRings();
    // For a client that is behind, the times of finished circles have passed, so neither loop
    // waits and it reaches the current circle within the same frame.
    while (GetServerTimeDouble() < static_cast<double>(to.timeToStartReduce)) {
      UpdateOutput(to.timeToStartReduce - GetServerTime());
      MoveStorm(from, to, 0.0f);
      co_await QuelYielders::EndOfFrame();
    }
    SetStormState(State::REDUCE);
    ShowState(0);
    const double length = static_cast<double>(to.timeToFinishReduce - to.timeToStartReduce);
    while (GetServerTimeDouble() < static_cast<double>(to.timeToFinishReduce)) {
      UpdateOutput(to.timeToFinishReduce - GetServerTime());
      // A shrink from 2060 to 2100 is at (2070 - 2060) / 40 = 0.25 at time 2070. The unrounded
      // time keeps the edge from jumping once a second.
      const double fraction = length > 0 ? (GetServerTimeDouble() - to.timeToStartReduce) / length : 1.0;
      MoveStorm(from, to, static_cast<float>(fraction));
      co_await QuelYielders::EndOfFrame();
    }
  }
  // After the last circle the storm is held fully closed on an empty circle, frame by frame, until
  // StopTimer ends the task.
  for (;;) {
    ZoneCycles closed;
    MoveStorm(circles.back(), closed, 1.0f);
    co_await QuelYielders::EndOfFrame();
  }
}

// The plan is static and StartUfo reads it, so a plan left by one test would steer the next one's
// flight; a leftover test clock would likewise replace the real one.
void BattleRoyaleTimer::ResetForTests() {
  instance = {};
  plannedZoneReducing.reset();
  onPlanCreated.Reset();
  clockForTests = nullptr;
}

}  // namespace BattleRoyale
