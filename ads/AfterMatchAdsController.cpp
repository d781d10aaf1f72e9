#include "ads/AfterMatchAdsController.h"

#include "bots/training/Tutorial.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "match/BattleController.h"
#include "platform/storage/Storage.h"
#include "server/userdata/NetworkReachability.h"

namespace {
bool Within(int value, const char* minKey, const char* maxKey) {
  return value >= PropManager::GetValue<int32_t>(minKey) && value <= PropManager::GetValue<int32_t>(maxKey);
}

// The day the count belongs to: the server's date.
std::string Today() { return GetServerDateTime::ConvertDateToString(GetServerDateTime::dtm.Date()); }
}  // namespace

bool AfterMatchAdsController::IsRewardedAdsAvailable(int exp, int gold) {
  goodExp_ = Training::Tutorial::IsFinished() && Within(exp, "MinExpForADS", "MaxExpForADS") &&
             Within(gold, "MinGoldForADS", "MaxGoldForADS");
  return IsRewardedAdsAvailable();
}

bool AfterMatchAdsController::IsRewardedAdsAvailable() {
  return Training::Tutorial::IsFinished() && goodExp_ && !rewardMultiplied_ && NetworkReachability::IsReachable() &&
         !BattleController::IsBattleActive() && TodayCount() < PropManager::GetValue<int32_t>("SkippedAdsCount");
}

int AfterMatchAdsController::TodayCount() const {
  const platform::KeyValueStore& prefs = platform::Storage::Protected();
  return prefs.GetString(DAY_KEY, "") == Today() ? prefs.GetInt(DAY_COUNT_KEY, 0) : 0;
}

void AfterMatchAdsController::RegisterRewardedAd() {
  rewardMultiplied_ = true;
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  const int count = TodayCount() + 1;
  prefs.SetString(DAY_KEY, Today());
  prefs.SetInt(DAY_COUNT_KEY, count);
}

void AfterMatchAdsController::Show(const std::function<void()>& action) {
  if (action) action();
}
