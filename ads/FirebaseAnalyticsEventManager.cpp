// FirebaseAnalyticsEventManager: start-up steps, sessions, in-game-time milestones and the two
// day counters.
#include "ads/FirebaseAnalyticsEventManager.h"

#include "ads/AdsHooks.h"
#include "ads/InvariantDate.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"

void FirebaseAnalyticsEventManager::InitStepSuccess(GameStep::StepName step) {
  AnalyticsManager::Event("technical", {{"step_name", GameStep::AnalyticStepName(step)},
                                        {"first_start", static_cast<int32_t>(IsFirstLaunch() ? 1 : 0)}});
}

bool FirebaseAnalyticsEventManager::IsFirstLaunch() { return GetSessionCount() == 0; }

int FirebaseAnalyticsEventManager::GetSessionCount() {
  return platform::Storage::Protected().GetInt(PREFS_SESSION_COUNT, 0);
}

void FirebaseAnalyticsEventManager::NewGameSession() {
  const int32_t sessions = GetSessionCount();
  CrossSessionTimer();
  if (platform::Ref<DateManager> host = DateManager::Instance()) host->StartTask(SessionTimer(sessions + 1));
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  prefs.SetString(PREFS_PREVIOUS_GAME_DATE, InvariantDate::Format(GetServerDateTime::dtm));
  prefs.SetInt(PREFS_SESSION_COUNT, sessions + 1);
  // The profile and the server clock are loaded by now (the last start-up step calls this).
  DayNumber();
}

void FirebaseAnalyticsEventManager::CrossSessionTimer() {
  const int32_t from = platform::Storage::Protected().GetInt(PREFS_CROSS_SESSION_TIMER, 0);
  if (from < 0 || from >= static_cast<int32_t>(crossSessionMinutes.size())) return;
  platform::Ref<DateManager> host = DateManager::Instance();
  if (!host) return;
  for (int32_t i = from; i < static_cast<int32_t>(crossSessionMinutes.size()); ++i) {
    const int32_t minutes = crossSessionMinutes[static_cast<size_t>(i)];
    host->SetTimeCounter(static_cast<float>(minutes) * 60.0f, [i, minutes] {
      AnalyticsManager::Event("in_game_time", "time_minute", minutes);
      platform::Storage::Protected().SetInt(PREFS_CROSS_SESSION_TIMER, i);
    }, false);
  }
}

platform::Task FirebaseAnalyticsEventManager::SessionTimer(int32_t session) {
  int32_t minute = 0;
  for (;;) {
    const auto& wait = QuelYielders::WaitForSeconds(60.0f);
    co_await wait;
    ++minute;
    AnalyticsManager::Event("session", {{"session_minute", minute}, {"session_count", session}});
  }
}

void FirebaseAnalyticsEventManager::DayNumber() {
  const DateTime firstGame = AdsHooks::lastNewGame ? AdsHooks::lastNewGame() : DateTime();
  daysFromRegistration = (GetServerDateTime::dtm - firstGame).Days();
}

void FirebaseAnalyticsEventManager::PlayingDay() {
  platform::KeyValueStore& prefs = platform::Storage::Plain();
  const DateTime today = InvariantDate::LocalToday();
  gameDaysPlaying = prefs.GetInt(NUMBER_OF_DAYS_IN_THE_GAME, 0);
  const std::optional<DateTime> stored = InvariantDate::Parse(prefs.GetString(LAST_GAME_DAY, ""));
  if (!stored) {
    // First run, or a text this counter cannot read: today is the last play day.
    lastGame = today;
    prefs.SetString(LAST_GAME_DAY, InvariantDate::Format(today));
  } else {
    lastGame = *stored;
  }
  if (lastGame == today && gameDaysPlaying != 0) return;
  ++gameDaysPlaying;
  prefs.SetInt(NUMBER_OF_DAYS_IN_THE_GAME, gameDaysPlaying);
  lastGame = today;
  prefs.SetString(LAST_GAME_DAY, InvariantDate::Format(today));
}

void FirebaseAnalyticsEventManager::ResetForTests() {
  daysFromRegistration = 0;
  gameDaysPlaying = 0;
  lastGame = DateTime();
  analyticsTutorial = 0;
  passedSteps = {};
  AnalyticsData::ResetForTests();
}
