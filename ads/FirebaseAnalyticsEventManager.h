#pragma once
// The builder of every analytics event of the client; other subsystems call only its builders,
// and every event goes out through AnalyticsManager::Event. Families: start-up and sessions,
// matches, ads, revenue and purchases, the tutorial and the first-session funnel.
#include <array>
#include <cstdint>
#include <string>

#include "ads/AdViewCategory.h"
#include "ads/AnalyticsData.h"
#include "ads/AnalyticsManager.h"
#include "ads/TrainingSceneSteps.h"
#include "core/DateTime.h"
#include "core/startup/GameStep.h"
#include "match/MatchResult.h"
#include "rooms/GameMode.h"

namespace platform {
struct AdRevenue;
}

class FirebaseAnalyticsEventManager {
 public:
  static constexpr const char* PREFS_SESSION_COUNT = "AnalyticsSessionCount";
  static constexpr const char* PREFS_PREVIOUS_GAME_DATE = "AnalyticsPreviousGameDate";
  static constexpr const char* PREFS_CROSS_SESSION_TIMER = "CrossSessionTimerState";
  static constexpr const char* LAST_GAME_DAY = "last_game_day";
  static constexpr const char* NUMBER_OF_DAYS_IN_THE_GAME = "number_of_days_in_the_game";
  static constexpr int32_t EVENTABLE_MATCH_COUNT = 20;
  static constexpr int32_t EVENTABLE_FIRST_MATCH_COUNT = 5;
  static constexpr std::array<int32_t, 12> crossSessionMinutes{1, 3, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60};

  // --- Start-up and sessions
  // "technical" of a finished start-up step: step_name "02_init_analytics", first_start 1 on the
  // very first start.
  static void InitStepSuccess(GameStep::StepName step);
  static bool IsFirstLaunch();
  static int GetSessionCount();
  // The first scene is loaded: the session ticks, the in-game-time milestones, the session count
  // and (once the profile and the server clock are loaded) the registration day number.
  static void NewGameSession();
  static void CrossSessionTimer();
  static void DayNumber();
  // The play-day counter, when the general analytics adapter becomes ready.
  static void PlayingDay();
  static int32_t DaysFromRegistrationDayNumber() { return daysFromRegistration; }
  static int32_t GameDaysPlayingDay() { return gameDaysPlaying; }
  static DateTime LastGame() { return lastGame; }

  // --- Matches
  static void OldEventMatchStarted(GameMode mode);
  static void OldEventMatchCompleted(MatchResult result, GameMode mode, const std::string& map);
  // Reports of the first five matches ("battle_player_activity").
  static void OldEventFirstMatches(const std::string& name, const AnalyticsParameters& parameters);

  // --- Ads, revenue and purchases
  static void EventVideoAdsAvailable(AdViewCategory category, AdType type, AdAvailableResult result);
  static void EventVideoAdsStarted(AdViewCategory category, AdType type, AdStartedResult result);
  static void EventVideoAdsWatched(AdViewCategory category, AdType type, AdWatchedResult result);
  // The placement of a purpose; empty for a purpose without one.
  static std::string Placement(AdViewCategory category);
  // The revenue of a shown ad: "ad_impression", the attribution SDK and the second SDK.
  static void OnAdRevenuePaidEvent(const platform::AdRevenue& revenue, const std::string& adKind);
  static void EventBuyingForMoney(const std::string& productId);
  static void EventBuyOffer(const std::string& productId);
  static void EventInAppBuy(const std::string& productId);
  // The analytics key of a store product ("gold3" -> "IAP_Gold_3"), or the id itself.
  static std::string ChecStepsKey(const std::string& productId);

  // --- The tutorial and the first-session funnel
  static void EventTrainingSceneSteps(TrainingSceneSteps step);
  // The analytics name of a training step; none for a step without one.
  static const char* TrainingStepName(TrainingSceneSteps step);
  static void EventOnNotSkipTutor();
  static void EventOnSkipTutor();
  static void EventOnDeclineTutor() { EventOnSkipTutor(); }
  static void SendUnpassedEvents();
  struct Zarnok {
    struct Tutorial {
      static void SendEvent(AnalyticsData::Event step);
    };
  };
  static int32_t AnalyticsTutorial() { return analyticsTutorial; }

  static void ResetForTests();

 private:
  static void SendVideoAds(const char* event, AdViewCategory category, AdType type, const char* result);
  static platform::Task SessionTimer(int32_t session);

  static inline int32_t daysFromRegistration = 0;
  static inline int32_t gameDaysPlaying = 0;
  static inline DateTime lastGame;
  static inline int32_t analyticsTutorial = 0;
  static inline std::array<bool, 9> passedSteps{};
};
