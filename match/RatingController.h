#pragma once
// The matchmaking rating of the own player: an Elo-style rule over the FIDE table of expected
// scores. A rated match stores its expectation on the device at its start and is settled once
// at its end; a match never settled counts as a loss at the next rated start. Also gives the
// room's mean rating and the rating ranges matchmaking filters and orders rooms by.
// Main thread only; one process-wide instance.
#include <any>
#include <array>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "match/MatchResult.h"
#include "rooms/GameMode.h"

namespace platform {
struct RoomInfo;
}

class RatingController : public Singleton<RatingController> {
 public:
  static constexpr const char* E_RESULT = "planing_chances_to win";
  static constexpr std::array<int, 10> RANGES_FIDE{0, 25, 50, 100, 150, 200, 250, 300, 350, 400};
  static constexpr std::array<float, 10> VALUES_FIDE{0.50f, 0.53f, 0.57f, 0.64f, 0.70f,
                                                     0.76f, 0.81f, 0.85f, 0.89f, 0.92f};
  static constexpr float WIN_KOEFF = 1.0f;
  static constexpr float DRAW_KOEFF = 0.5f;
  static constexpr float LOSE_KOEFF = 0.3f;  // a loss still scores
  static constexpr int DefaultMaxRatingRange = 150;

  RatingController();

  // The own rating; read directly by matchmaking and the room set-up.
  int playerRating = 0;
  int PlayerRating() const { return playerRating; }
  void SetPlayerRating(int value) { playerRating = value < 0 ? 0 : value; }
  bool NotReculculate() const { return _notReculculate; }
  void SetNotReculculate(bool value) { _notReculculate = value; }
  float EResult() const { return _eresult; }

  void StartRatingBattle();
  void FinishRatingBattle(MatchResult result);
  void CheckNotRecalculateByTime(long long secondsLeft);
  void RecalculatePlaningRating();
  void SaveRating();
  void SetRatingDebug(int value);

  static float GetFIDEValue(long long delta);
  static int GetRatingTier(int level);
  int GetMaxPlayerRange();
  bool IsInPlayerMaxRange(int rating);
  bool IsRoomInRange(int rating, int attempt);
  std::vector<platform::RoomInfo> SortRoomsByRating(const std::vector<platform::RoomInfo>& rooms);

  static void UpdateRoomRating();
  static int GetRoomRating();

 private:
  // Rated: online, and not battle royale, the story level or the map builder.
  static bool CheckMode();
  void CalculateNewRating(float coefficient);
  void FinishLoading();
  int GroupRating() const;
  void OnPlayerPropertiesChanged(const std::vector<std::any>& playerAndChanges);

  // What the expectation was last worked out from, besides the other players' teams and
  // ratings, whose changes come as notices that name them.
  struct PlaningInputs {
    int rating = 0;
    int team = 0;
    GameMode mode{};
    int players = 0;
    bool operator==(const PlaningInputs&) const = default;
  };
  static PlaningInputs CurrentPlaningInputs(int rating);
  std::optional<PlaningInputs> _planedFrom;

  std::optional<std::vector<int>> _max_rating_values;
  std::optional<std::vector<int>> room_range_values;
  std::optional<std::vector<int>> _start_rating_values;
  float _eresult = 0.0f;
  bool _notReculculate = false;
};
