#include "match/RatingController.h"

#include <cstdlib>

#include "core/ServiceCallLog.h"
#include "platform/log/Log.h"

void RatingController::FinishRatingBattle(MatchResult result) {
  ServiceCallLog::Record("RatingController.FinishRatingBattle", result);
}

int RatingController::GetRatingTier(int playerLevel) {
  ServiceCallLog::Record("RatingController.GetRatingTier", playerLevel);
  return 0;
}

bool RatingController::IsInPlayerMaxRange(int rating) {
  ServiceCallLog::Record("RatingController.IsInPlayerMaxRange", rating);
  // Widened before subtracting so that extreme ratings cannot overflow.
  const long long distance = std::llabs(static_cast<long long>(rating) - playerRating);
  const bool inRange = distance < DefaultMaxRatingRange;
  if (!inRange) platform::Log::Info("RatingController: rating {} is outside the range of {}", rating, playerRating);
  return inRange;
}

bool RatingController::IsRoomInRange(int rating, int attempt) {
  ServiceCallLog::Record("RatingController.IsRoomInRange", rating, attempt);
  return false;
}

void RatingController::UpdateRoomRating() { ServiceCallLog::Record("RatingController.UpdateRoomRating"); }
