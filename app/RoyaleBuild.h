#pragma once
// The main job's building in a battle royale, as a person would: shot at in a fight and with
// wood for a block, the player turns the slot bar to its build slots, taps the first one and,
// still facing the enemy, presses the trigger once: the block stands between them; then it
// turns the bar back to its weapons. It also says what the sector streaming has on.
#include <string>

class PlayerManager_2;

class RoyaleBuild {
 public:
  RoyaleBuild() = delete;

  // A hit this recent means the enemy is shooting at the player, seconds.
  static constexpr double kShotAtSeconds = 2.0;
  // A block at most this often, seconds; and the longest wait for one to stand.
  static constexpr double kBuildEverySeconds = 12.0;
  static constexpr double kPreviewSettleSeconds = 0.3;

  // `target`: the enemy fought this frame, or null.
  static void Frame(const PlayerManager_2* mine, const PlayerManager_2* target);
  // Between turning to the build slots and back: the trigger is the builder's meanwhile.
  static bool Busy() { return step != Step::Idle; }
  // "N blocks placed, M broken; sectors: K of T on".
  static std::string Summary();
  static void Reset();

 private:
  enum class Step { Idle, BuildMode, Placing, Fired, Back };
  static bool Tap(const std::string& below);

  static inline Step step = Step::Idle;
  static inline float lastHealth = -1.0f;
  static inline double shotAt = -1.0;
  static inline double stepSince = -1.0;
  static inline double lastBuild = -1.0;
  static inline int placedBefore = 0;
  // What the sector streaming had on when last looked at (the match scene is gone by the report).
  static inline int sectorsOn = -1;
  static inline int sectorsAll = 0;
  static inline double sectorsSeen = -1.0;
};
