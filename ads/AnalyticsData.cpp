/*
 * Keeps the process-wide win and loss counters and the running streak. A repeated result only
 * lengthens the streak; a different one ends it and starts another at length 1.
 */
#include "ads/AnalyticsData.h"

AnalyticsData::WinRate AnalyticsData::winRate;
AnalyticsData::Streak AnalyticsData::winStreak;

void AnalyticsData::ResetForTests() {
  winRate = WinRate();
  winStreak = Streak();
}

void AnalyticsData::Streak::AddCount() {
  if (Result == MatchResult::Lose) ++LoseCount;
  if (Result == MatchResult::Win) ++WinCount;
}

std::string AnalyticsData::Streak::GetEvent() const {
  if (Result == MatchResult::Win) return "WinStreak";
  if (Result == MatchResult::Lose) return "LoseStreak";
  return {};
}

int32_t AnalyticsData::Streak::GetCount() const {
  if (Result == MatchResult::Lose) return LoseCount;
  if (Result == MatchResult::Win) return WinCount;
  return 0;
}

std::tuple<std::string, int32_t, int32_t> AnalyticsData::GetNewStreak(MatchResult result) {
  Streak& streak = winStreak;
  if (result == streak.Result) {
    ++streak.Current;
    return {std::string(), 0, 0};
  }
  if (streak.Current >= 2) {
    // AddCount(), GetEvent() and GetCount() read the old Result, so they must run before
    // SetToNewResult(). From the initial state, win, win, win, lose returns ("WinStreak", 1, 3).
    streak.AddCount();
    std::tuple<std::string, int32_t, int32_t> finished{streak.GetEvent(), streak.GetCount(), streak.Current};
    streak.SetToNewResult(result);
    return finished;
  }
  streak.SetToNewResult(result);
  return {std::string(), 0, 0};
}
