#pragma once
// The matchmaking rating of the own player. Stand-in until the rated modes are built: it
// holds the rating and answers range questions with the defaults used when the
// configuration cannot be read.
#include "core/Singleton.h"
#include "match/MatchResult.h"

class RatingController : public Singleton<RatingController> {
 public:
  static constexpr int DefaultMaxRatingRange = 150;

  int playerRating = 0;

  void FinishRatingBattle(MatchResult result);
  int GetRatingTier(int playerLevel);  // 0: no tier bounds are configured
  bool IsInPlayerMaxRange(int rating);
  bool IsRoomInRange(int rating, int attempt);
  void UpdateRoomRating();
};
