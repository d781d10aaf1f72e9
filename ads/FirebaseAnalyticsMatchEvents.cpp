// FirebaseAnalyticsEventManager: match starts and ends for the first matches of a device, the
// activity reports of the first five, and the run's win and loss counters.
#include <algorithm>
#include <cctype>

#include "ads/AdsHooks.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/EnumNames.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"

namespace {
// The lambda takes unsigned char because std::tolower doesn't accept the negative values that
// bytes above 127 have where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An unset hook gives "SOLO" here and level 0 below, so the match reports don't depend on the
// hooks being installed.
std::string GroupState() { return AdsHooks::groupState ? AdsHooks::groupState() : std::string("SOLO"); }
int32_t PlayerLevel() { return AdsHooks::playerLevel ? AdsHooks::playerLevel() : 0; }
}  // namespace

// Numbers the match as one more than the count so far. With a count of 19 this is match 20 and is
// still reported; the next one, 21, is only logged and counted.
void FirebaseAnalyticsEventManager::OldEventMatchStarted(GameMode mode) {
  const int32_t number = AnalyticsManager::GetMatchCount() + 1;
  platform::Log::Info("AnalyticsManager EventMatchStarted {}/{}  GroupState: {}", number, EVENTABLE_MATCH_COUNT,
                      GroupState());
  if (number <= EVENTABLE_MATCH_COUNT) {
    const bool paying = AdsHooks::isHaveAnyDonate && AdsHooks::isHaveAnyDonate();
    AnalyticsManager::Event("start_match", {{"player_lvl", std::to_string(PlayerLevel())},
                                            {"playing_day", std::to_string(gameDaysPlaying)},
                                            {"day_number", std::to_string(daysFromRegistration)},
                                            {"paying_user", paying ? "True" : "False"},
                                            {"match_number", std::to_string(number)},
                                            {"play_mode", EnumNames<GameMode>::ToString(mode)}});
  }
  // Stands outside the limit check so that the count goes on growing once reporting has stopped;
  // otherwise later matches would keep passing as one of the first.
  platform::Storage::Protected().SetInt(AnalyticsManager::PREFS_MATCH_COUNT, number);
}

void FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult result, GameMode mode, const std::string& map) {
  platform::Log::Info("AnalyticsManager EventMatchCompleted result: {}  GroupState: {}",
                      EnumNames<MatchResult>::ToString(result), GroupState());
  // Only an online match touches the win rate and the streak. A result that is neither Win nor
  // Lose leaves the four counters as they are but is still passed to GetNewStreak.
  if (AdsHooks::matchOnline && AdsHooks::matchOnline()) {
    AnalyticsData::WinRate& rate = AnalyticsData::winRate;
    if (result == MatchResult::Win) {
      ++rate.WinTotal;
      ++rate.WinOnLevel;
    } else if (result == MatchResult::Lose) {
      ++rate.LoseTotal;
      ++rate.LoseOnLevel;
    }
    AnalyticsData::GetNewStreak(result);
  }
  // Nothing is added here, unlike at the start, which has already stored this match's number:
  // match 20 reads 20 and is still reported. The check comes after the counters so that they keep
  // counting beyond the limit and weapon_win_rate below takes in this match.
  const int32_t count = AnalyticsManager::GetMatchCount();
  if (count > EVENTABLE_MATCH_COUNT) return;
  // Stays empty when the hook is unset or returns no weapons; weapon_id is then sent as nullopt
  // instead of an empty text.
  std::string weapons;
  if (AdsHooks::activeWeapons)
    for (const std::string& weapon : AdsHooks::activeWeapons()) weapons += "," + weapon;
  AnalyticsParameters parameters{
      {"player_lvl", std::to_string(PlayerLevel())},
      {"weapon_id", weapons.empty() ? AnalyticsValue(std::nullopt) : AnalyticsValue(weapons)},
      {"weapon_win_rate", InvariantFloatText(AnalyticsData::winRate.GetTotal())},
      {"map", map},
      {"play_mode", Lower(EnumNames<GameMode>::ToString(mode))},
      {"match_result", Lower(EnumNames<MatchResult>::ToString(result))},
      {"day_number", std::to_string(daysFromRegistration)},
      {"playing_day", std::to_string(gameDaysPlaying)},
      {"win_rate", "0"},
      {"match_number", std::to_string(count)}};
  AnalyticsManager::Event("end_match", parameters);
}

// Lets a caller report freely during the early matches: the limit is applied here, so a count of 5
// still sends the event and a count of 6 leaves just the log line.
void FirebaseAnalyticsEventManager::OldEventFirstMatches(const std::string& name, const AnalyticsParameters& parameters) {
  const int32_t count = AnalyticsManager::GetMatchCount();
  platform::Log::Info("AnalyticsManager eventFirstMatches {}/{} name: {}", count, EVENTABLE_FIRST_MATCH_COUNT, name);
  if (count <= EVENTABLE_FIRST_MATCH_COUNT) AnalyticsManager::Event(name, parameters);
}
