#pragma once
// How the match player moves its avatar: as a person at a keyboard, through the keys the
// game binds and the mouse, never by placing the avatar; its hand turns the view as fast per
// game second at any frame rate. Each frame it looks for the nearest enemy avatar it can see
// (a clear line between the heads) and keeps its eye on it a moment after it went out of
// sight. An enemy in sight is fought within FightRange; in a royale (anyone seen there is a
// threat) as far as its gun reaches; once hurt (it shoots back) however far. Shot at in a
// royale (not by the storm) it turns to the shooter at once, seen or not, and answers.
// A royale player looks around a moment once landed; then, as long as it has picked up
// nothing, it loots first (with no loot in view, on its way to the storm's next circle).
// Walking anywhere in a royale with an enemy in sight, it keeps the crosshair on the enemy
// and strafes, firing once the enemy is in reach; else it walks facing the way. Hurt below CoverShare with an
// enemy in sight, and not under fire this moment (then it shoots back), it moves to cover (a
// spot near by that the map hides from the enemy) and waits there a moment to heal and
// reload. Otherwise an enemy to fight comes first: it turns the view toward the enemy's chest
// with the mouse, so that the shots leave the view's middle toward it (seeing the enemy while
// a wall stops the shots of its third-person view, it takes the first-person view), and holds
// "Up" to close in while farther than StopDistance; while a wall stops its shots it steps
// round it, forward and to one side, its eye on the enemy (hurt in a
// royale's storm it runs for the storm's next circle instead, unless the enemy is at hand).
// Otherwise it heads for the mode's objective: the capture point (CaptureMatch); in a royale
// an enemy within its gun's reach but out of sight (facing the way it will appear), then loot
// worth taking near a landed royale player (RoyaleLoot; once it has picked something up, only
// loot close by); then an enemy in sight farther off; then the nearest enemy it cannot see,
// as a person goes where the others are; then the storm's next circle (RoyaleMatch). Walking
// into something that holds it, it steps aside (and jumps) for a moment. No key is held
// without an own living avatar.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/input/KeyCode.h"
#include "platform/log/LogOnChange.h"

class PlayerManager_2;

class MatchWalker {
 public:
  // Closer than this to its target the avatar stops (in reach of a gun), metres.
  static constexpr float StopDistance = 8.0f;
  // An enemy seen within this is fought before anything else, metres.
  static constexpr float FightRange = 45.0f;
  // Once it has picked something up, a royale player walks only to loot this near, metres.
  static constexpr float NearLootDistance = 40.0f;
  // Below this share of its health a royale player in the storm runs for the circle first.
  static constexpr float StormHurtShare = 0.6f;
  // Holding "Up" and moved less than this in StuckSeconds, the avatar is held by something.
  static constexpr float StuckMetres = 0.4f;
  static constexpr double StuckSeconds = 1.0;
  static constexpr double SidestepSeconds = 0.6;
  // A royale player loots before it fights for at most this long after landing, and with no
  // loot in view yet looks around this long before it fights, seconds.
  static constexpr double LootFirstSeconds = 60.0;
  static constexpr double LootLookSeconds = 8.0;
  // Once landed, with no enemy in sight, a royale player turns round this long at this rate
  // before it walks, seconds and degrees a second.
  static constexpr double LookAroundSeconds = 2.0;
  static constexpr float LookAroundDegreesPerSecond = 180.0f;
  // An enemy out of sight this briefly is still watched, seconds.
  static constexpr double SightMemorySeconds = 1.0;
  // Below this share of its health, with an enemy in sight, a player moves to cover; it leaves
  // once healed above it or after CoverSeconds, and looks for cover again only after
  // CoverCooldownSeconds, so that it fights on.
  static constexpr float CoverShare = 0.5f;
  static constexpr double CoverSeconds = 5.0;
  static constexpr double CoverCooldownSeconds = 10.0;
  // A wall stopping its shots at an enemy it fights, it steps round it to one side for this
  // long, then to the other, seconds.
  static constexpr double FlankSeconds = 6.0;
  // Hurt this recently, it is under fire: it shoots back rather than turn for cover, seconds.
  static constexpr double UnderFireSeconds = 1.5;
  // Cover is searched on rings this far from the avatar, metres, in CoverDirections directions.
  static constexpr float CoverRings[] = {3.0f, 6.0f, 10.0f};
  static constexpr int CoverDirections = 16;
  // Within this of its cover spot, metres, the avatar stands still.
  static constexpr float ReachCover = 1.0f;

  ~MatchWalker() {
    Release();
    LetGoOfTheViewKey();
  }

  void Frame();
  // Lets go of every key held.
  void Release();
  // The enemy fought in the last frame (in sight and in range, or shooting at it), or null.
  const PlayerManager_2* Target() const { return target_; }
  // Shot at in a royale, it answers the fire of Target() this frame.
  bool Answering() const { return answering_; }

  // The nearest living enemy avatar in sight of `mine`, or null.
  static PlayerManager_2* NearestVisibleEnemy(const PlayerManager_2& mine);
  // The nearest living enemy avatar, seen or not, or null.
  static PlayerManager_2* NearestEnemy(const PlayerManager_2& mine);
  // The nearest spot, on the rings around `mine`, that it can walk to in a straight line, that
  // has ground under it and that the map hides from the eyes of `enemy`; preferring spots away
  // from the enemy. None when nothing near hides it.
  static std::optional<glm::vec3> FindCover(const PlayerManager_2& mine, const PlayerManager_2& enemy);
  // Whether the walker is on its way to cover or waiting there.
  bool InCover() const { return coverSpot_.has_value(); }

 private:
  void Hold(const std::vector<platform::KeyCode>& keys);
  void LetGoOfTheViewKey();
  // Turns toward `goal` and walks to it once roughly facing it.
  void WalkTo(const PlayerManager_2& mine, const glm::vec3& goal);
  // Aims at `enemy` and closes in to StopDistance.
  void Fight(const PlayerManager_2& mine, const PlayerManager_2& enemy);
  // Holds "Up", stepping aside while the avatar is held by something in its way.
  void Forward(const PlayerManager_2& mine) { Go(mine, 0); }
  // Holds the movement keys of one of eight ways round the avatar (0 ahead, 2 right, 4 back,
  // 6 left), stepping aside while the avatar is held by something in its way.
  void Go(const PlayerManager_2& mine, int way);
  // Walks to `goal`: with `threat`, its crosshair on it, strafing; else facing the way.
  void GoWatching(const PlayerManager_2& mine, const glm::vec3& goal, const PlayerManager_2* threat);
  // Walks to `goal` with the movement keys, whichever way the avatar faces (strafing).
  void StrafeTo(const PlayerManager_2& mine, const glm::vec3& goal);
  // Loots first as a royale player that has picked up nothing yet, with an eye on `threat`
  // (or null); false when there is nothing to do for it now.
  bool LootFirst(const PlayerManager_2& mine, const PlayerManager_2* threat, double now);
  // The enemy in sight, or the one seen a moment ago while it is still alive.
  const PlayerManager_2* Watch(const PlayerManager_2& mine, double now);
  // Takes cover from `enemy` when hurt, keeps to it while there; true while in cover.
  bool TakeCover(const PlayerManager_2& mine, const PlayerManager_2* enemy);
  // Moves the mouse toward the bearing of `way` from the avatar; returns the degrees still off it.
  static float TurnToward(const PlayerManager_2& mine, const glm::vec3& way);
  // Moves the mouse so that the view's middle comes onto `point`; returns the degrees still
  // off it sideways.
  static float AimAt(const PlayerManager_2& mine, const glm::vec3& point);

  std::vector<platform::KeyCode> held_;
  const PlayerManager_2* target_ = nullptr;
  bool answering_ = false;
  // The enemy last seen, and when.
  const PlayerManager_2* watched_ = nullptr;
  double watchedAt_ = -1e9;
  std::optional<glm::vec3> checkedAt_;
  double checkedTime_ = 0;
  double sidestepUntil_ = -1;
  bool sidestepRight_ = false;
  std::optional<glm::vec3> coverSpot_;
  double coverSince_ = 0;
  double coverAgainAt_ = -1;
  // Health and armor on the last frame of this life on its feet (negative before its first),
  // whether they dropped in this life, and when last.
  float lastHealthAndArmor_ = -1.0f;
  bool hurtThisLife_ = false;
  double hurtAt_ = -1e9;
  // When this life got on its feet (a royale player: landed).
  double landedAt_ = -1;
  // Looking for loot on its way, it has reached the storm's next circle in this life.
  bool circleReached_ = false;
  // The side it steps round a wall to, and when it tries the other.
  bool flankRight_ = false;
  double flankSwitchAt_ = -1;
  // The view key pressed this frame, and when it may be pressed again.
  bool cameraHeld_ = false;
  double cameraAgainAt_ = -1;
  // What it is doing, said when that changes.
  platform::LogOnChange goalLog_;
};
