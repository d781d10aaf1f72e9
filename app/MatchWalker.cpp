#include "app/MatchWalker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/CaptureMatch.h"
#include "app/MatchKit.h"
#include "app/MatchTrigger.h"
#include "app/RoyaleLoot.h"
#include "app/RoyaleMatch.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkView.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "ui/KeyInputKeeper.h"

namespace {

// Eye height above the avatar's feet, metres.
constexpr float kEyeHeight = 1.6f;
// How a person's hand brings the sight round: it slows as the sight comes round, closing
// the bearing still off with this time constant, and moves the mouse at most this fast (at
// about 0.4° a pixel at the default sensitivity, so the turn settles without overshooting).
// Both are per game second, not per frame: a slow machine's fewer frames turn as far.
constexpr float kDegreesPerPixel = 0.4f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kMaxPixelsPerSecond = 2400.0f;
// Closer than this to an enemy it cannot shoot from where it stands, it stops all the same.
constexpr float kClosestDistance = 2.0f;
// Within this many degrees of the bearing the avatar walks forward.
constexpr float kFacingDegrees = 30.0f;
// The avatar's camera mode of the third-person view; a view key the game did not take is
// pressed again after this long, seconds.
constexpr int kThirdPersonView = 2;
constexpr double kCameraRetrySeconds = 1.0;

// Degrees clockwise seen from above (toward +x) from +z to `direction`.
float Bearing(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Degrees below the horizon of `direction`.
float Dip(const glm::vec3& direction) {
  const float length = glm::length(direction);
  return length > 1e-4f ? glm::degrees(std::asin(std::clamp(-direction.y / length, -1.0f, 1.0f))) : 0.0f;
}

// The angle from `from` to `to`, in -180..180.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

float Pixels(float degrees) {
  const float frame = std::max(platform::Time::DeltaTime(), 1e-4f);
  const float share = 1.0f - std::exp(-frame / kSettleSeconds);
  const float most = kMaxPixelsPerSecond * frame;
  return std::clamp(degrees * share / kDegreesPerPixel, -most, most);
}

void MoveMouseBy(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  const glm::vec3 at = platform::Input::MousePosition();
  platform::Input::Feed().MoveMouse(glm::vec2(at.x + dx, at.y + dy));
}

glm::vec3 Eye(const PlayerManager_2& avatar) { return avatar.GetTransform().Position() + glm::vec3(0, kEyeHeight, 0); }

float GroundDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool Alive(const PlayerManager_2& avatar) {
  return !avatar.dead && avatar.GetTransform().Position().y > PlayerManager_2::ParkedPosition.y + 1.0f;
}

bool IsEnemy(const PlayerManager_2& mine, const PlayerManager_2& other) {
  if (!ModeController::isTeamMode) return true;
  const platform::NetworkView* mineView = mine.View();
  const platform::NetworkView* otherView = other.View();
  if (!mineView || !otherView || !mineView->Owner() || !otherView->Owner()) return true;
  return PropManager::GetPlayerInt(mineView->Owner(), PhotonKeys::PLAYER_TEAM) !=
         PropManager::GetPlayerInt(otherView->Owner(), PhotonKeys::PLAYER_TEAM);
}

// Nothing but the two avatars themselves between their heads.
bool InSight(const PlayerManager_2& mine, const PlayerManager_2& other) {
  platform::RaycastHit hit;
  if (!platform::Physics::Linecast(Eye(mine), Eye(other), &hit, platform::Physics::kDefaultRaycastLayers,
                                   platform::QueryTriggerInteraction::Ignore)) {
    return true;
  }
  if (!hit.collider) return true;
  const platform::Transform& hitAt = hit.collider->GetTransform();
  return hitAt.IsChildOf(other.GetTransform()) || hitAt.IsChildOf(mine.GetTransform());
}

// Waist height, for the straight walk to a cover spot.
constexpr float kWaistHeight = 1.0f;
// A cover spot's ground is looked for this far above and below it, metres.
constexpr float kGroundSearch = 2.0f;

// A royale player walks only once landed; before that its keys belong to the flight.
bool OnItsFeet() {
  return !ModeController::IsBattleRoyale() ||
         BattleRoyaleController::startPlayerState == BattleRoyaleController::StartPlayerState::INBATTLE;
}

struct EnemyAt {
  PlayerManager_2* avatar;
  float distance;
  size_t listed;  // its place in the avatar list, which decides among equal distances
  bool operator<(const EnemyAt& other) const {
    return distance != other.distance ? distance < other.distance : listed < other.listed;
  }
};

// The living enemies of `mine`, in the avatar list's order. Main thread only: the list is
// kept so that a frame does not allocate it.
std::vector<EnemyAt>& Enemies(const PlayerManager_2& mine) {
  static std::vector<EnemyAt> enemies;
  enemies.clear();
  size_t listed = 0;
  for (PlayerManager_2* other : PlayerManager_2::All()) {
    ++listed;
    if (other == &mine || !Alive(*other) || !IsEnemy(mine, *other)) continue;
    enemies.push_back({other, glm::distance(mine.GetTransform().Position(), other->GetTransform().Position()), listed});
  }
  return enemies;
}

}  // namespace

PlayerManager_2* MatchWalker::NearestVisibleEnemy(const PlayerManager_2& mine) {
  // Sight costs a line cast: tried nearest first, up to the first enemy seen. The order
  // breaks ties by list place, so a plain sort gives what a stable one would, without the
  // buffer a stable sort takes each call.
  std::vector<EnemyAt>& enemies = Enemies(mine);
  std::sort(enemies.begin(), enemies.end());
  for (const EnemyAt& enemy : enemies)
    if (InSight(mine, *enemy.avatar)) return enemy.avatar;
  return nullptr;
}

PlayerManager_2* MatchWalker::NearestEnemy(const PlayerManager_2& mine) {
  const std::vector<EnemyAt>& enemies = Enemies(mine);
  const auto nearest = std::min_element(enemies.begin(), enemies.end());
  return nearest == enemies.end() ? nullptr : nearest->avatar;
}

std::optional<glm::vec3> MatchWalker::FindCover(const PlayerManager_2& mine, const PlayerManager_2& enemy) {
  const glm::vec3 feet = mine.GetTransform().Position();
  const glm::vec3 enemyEye = Eye(enemy);
  glm::vec3 away = feet - enemy.GetTransform().Position();
  away.y = 0.0f;
  away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, 1.0f);
  // The directions around, those away from the enemy first.
  std::vector<glm::vec3> directions;
  for (int i = 0; i < CoverDirections; ++i) {
    const float angle = glm::radians(360.0f * static_cast<float>(i) / CoverDirections);
    directions.emplace_back(std::sin(angle), 0.0f, std::cos(angle));
  }
  std::stable_sort(directions.begin(), directions.end(),
                   [&away](const glm::vec3& a, const glm::vec3& b) { return glm::dot(a, away) > glm::dot(b, away); });
  const glm::vec3 waist(0.0f, kWaistHeight, 0.0f);
  for (const float ring : CoverRings) {
    for (const glm::vec3& direction : directions) {
      const glm::vec3 spot = feet + direction * ring;
      if (MatchTrigger::MapBetween(feet + waist, spot + waist, mine, enemy)) continue;
      platform::RaycastHit ground;
      if (!platform::Physics::Raycast(spot + glm::vec3(0.0f, kGroundSearch, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), &ground,
                                      2.0f * kGroundSearch, platform::Physics::kDefaultRaycastLayers,
                                      platform::QueryTriggerInteraction::Ignore)) {
        continue;
      }
      const glm::vec3 standing = ground.point;
      if (MatchTrigger::MapBetween(enemyEye, standing + glm::vec3(0.0f, kEyeHeight, 0.0f), mine, enemy)) return standing;
    }
  }
  return std::nullopt;
}

bool MatchWalker::TakeCover(const PlayerManager_2& mine, const PlayerManager_2* enemy) {
  const double now = platform::Time::GameTimeAsDouble();
  const bool hurt = GlobalVariables::playerHealth < GlobalVariables::maxPlayerHealth * CoverShare;
  if (coverSpot_ && (!hurt || now - coverSince_ >= CoverSeconds)) {
    coverSpot_.reset();
    coverAgainAt_ = now + CoverCooldownSeconds;
  }
  if (!coverSpot_) {
    if (!hurt || !enemy || now < coverAgainAt_) return false;
    coverSpot_ = FindCover(mine, *enemy);
    coverSince_ = now;
    // Nowhere to hide: it fights on, and looks again later.
    if (!coverSpot_) {
      coverAgainAt_ = now + CoverCooldownSeconds;
      return false;
    }
  }
  if (GroundDistance(mine.GetTransform().Position(), *coverSpot_) > ReachCover) {
    goalLog_.Write("player: moves to cover");
    WalkTo(mine, *coverSpot_);
  } else {
    goalLog_.Write("player: waits in cover");
    Release();
  }
  return true;
}

void MatchWalker::Hold(const std::vector<platform::KeyCode>& keys) {
  for (const platform::KeyCode key : held_) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) platform::Input::Feed().ReleaseKey(key);
  }
  for (const platform::KeyCode key : keys) {
    if (std::find(held_.begin(), held_.end(), key) == held_.end()) platform::Input::Feed().PressKey(key);
  }
  held_ = keys;
}

void MatchWalker::Release() {
  Hold({});
  checkedAt_.reset();
}

void MatchWalker::LetGoOfTheViewKey() {
  if (!cameraHeld_) return;
  platform::Input::Feed().ReleaseKey(KeyInputKeeper::GetKeyCode("Camera"));
  cameraHeld_ = false;
}

namespace {

// The movement keys of each of the eight ways round the avatar, clockwise from ahead.
std::vector<platform::KeyCode> WayKeys(int way) {
  static constexpr const char* kKeys[8][2] = {{"Up", nullptr},   {"Up", "Right"},   {"Right", nullptr}, {"Down", "Right"},
                                              {"Down", nullptr}, {"Down", "Left"}, {"Left", nullptr},  {"Up", "Left"}};
  std::vector<platform::KeyCode> keys;
  for (const char* key : kKeys[((way % 8) + 8) % 8]) {
    if (key) keys.push_back(KeyInputKeeper::GetKeyCode(key));
  }
  return keys;
}

bool AnyHeld(const std::vector<platform::KeyCode>& held, const std::vector<platform::KeyCode>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [&held](platform::KeyCode key) { return std::find(held.begin(), held.end(), key) != held.end(); });
}

}  // namespace

void MatchWalker::Go(const PlayerManager_2& mine, int way) {
  const double now = platform::Time::GameTimeAsDouble();
  const glm::vec3 at = mine.GetTransform().Position();
  if (now < sidestepUntil_) {
    // Half a way to one side, jumping.
    std::vector<platform::KeyCode> keys = WayKeys(way + (sidestepRight_ ? 1 : -1));
    keys.push_back(KeyInputKeeper::GetKeyCode("Jump"));
    Hold(keys);
    return;
  }
  const std::vector<platform::KeyCode> keys = WayKeys(way);
  static const std::vector<platform::KeyCode> kMoving = [] {
    std::vector<platform::KeyCode> all;
    for (int w = 0; w < 8; w += 2) all.push_back(WayKeys(w).front());
    return all;
  }();
  if (!checkedAt_ || !AnyHeld(held_, kMoving)) {
    checkedAt_ = at;
    checkedTime_ = now;
  } else if (now - checkedTime_ >= StuckSeconds) {
    if (GroundDistance(at, *checkedAt_) < StuckMetres) {
      // Held by a wall or a box: a step to one side (the other side next time), jumping.
      sidestepRight_ = !sidestepRight_;
      sidestepUntil_ = now + SidestepSeconds;
    }
    checkedAt_ = at;
    checkedTime_ = now;
  }
  Hold(keys);
}

void MatchWalker::StrafeTo(const PlayerManager_2& mine, const glm::vec3& goal) {
  glm::vec3 way = goal - mine.GetTransform().Position();
  way.y = 0.0f;
  const glm::vec3 forward = mine.GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const float off = DeltaAngle(Bearing(forward), Bearing(way));
  Go(mine, static_cast<int>(std::lround(off / 45.0f)));
}

void MatchWalker::WalkTo(const PlayerManager_2& mine, const glm::vec3& goal) {
  glm::vec3 way = goal - mine.GetTransform().Position();
  way.y = 0.0f;
  const float off = TurnToward(mine, way);
  if (std::abs(off) > kFacingDegrees) {
    Release();
    return;
  }
  Forward(mine);
}

void MatchWalker::Fight(const PlayerManager_2& mine, const PlayerManager_2& enemy) {
  const float off = AimAt(mine, MatchTrigger::AimPoint(enemy));
  const float distance = GroundDistance(mine.GetTransform().Position(), enemy.GetTransform().Position());
  const bool clear = MatchTrigger::ClearShot(mine, enemy);
  // Its eyes see the enemy but the third-person view behind it has a wall in the way (through
  // a window, round a corner): it takes the first-person view, where the shots leave its eyes.
  const double now = platform::Time::GameTimeAsDouble();
  if (!clear && mine.camera_mode == kThirdPersonView && now >= cameraAgainAt_ && InSight(mine, enemy)) {
    platform::Input::Feed().PressKey(KeyInputKeeper::GetKeyCode("Camera"));
    cameraHeld_ = true;
    cameraAgainAt_ = now + kCameraRetrySeconds;
    platform::Log::Info("player: takes the first-person view for a clear shot");
  }
  // A wall in the way of its shots (a house between them, a corner): it steps round it,
  // forward and to one side with its eye on the enemy, the other side after a while.
  if (!clear) {
    if (now >= flankSwitchAt_) {
      flankRight_ = !flankRight_;
      flankSwitchAt_ = now + FlankSeconds;
    }
    Go(mine, distance < kClosestDistance ? (flankRight_ ? 2 : -2) : (flankRight_ ? 1 : -1));
    return;
  }
  const bool stop = distance < StopDistance;
  if (stop || std::abs(off) > kFacingDegrees) {
    Release();
    return;
  }
  Forward(mine);
}

float MatchWalker::TurnToward(const PlayerManager_2& mine, const glm::vec3& way) {
  const glm::vec3 forward = mine.GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const float off = DeltaAngle(Bearing(forward), Bearing(way));
  MoveMouseBy(Pixels(off), 0.0f);
  return off;
}

float MatchWalker::AimAt(const PlayerManager_2& mine, const glm::vec3& point) {
  const platform::Transform& view = MatchTrigger::ShotView(mine);
  const glm::vec3 forward = view.Forward();
  const glm::vec3 way = point - view.Position();
  const float sideways = DeltaAngle(Bearing(forward), Bearing(way));
  // The look's pitch grows downward as the mouse goes down.
  const float downward = Dip(way) - Dip(forward);
  MoveMouseBy(Pixels(sideways), -Pixels(downward));
  return sideways;
}

const PlayerManager_2* MatchWalker::Watch(const PlayerManager_2& mine, double now) {
  if (PlayerManager_2* seen = NearestVisibleEnemy(mine)) {
    watched_ = seen;
    watchedAt_ = now;
    return seen;
  }
  // Out of sight a moment (behind a tree, over a rise): still where the eye is, while alive.
  const std::vector<PlayerManager_2*>& all = PlayerManager_2::All();
  if (!watched_ || now - watchedAt_ > SightMemorySeconds || std::find(all.begin(), all.end(), watched_) == all.end() ||
      !Alive(*watched_)) {
    watched_ = nullptr;
  }
  return watched_;
}

namespace {
std::string NameOf(const PlayerManager_2& avatar) {
  const platform::NetworkView* view = avatar.View();
  return view && view->Owner() ? view->Owner()->NickName() : std::string("an enemy");
}
}  // namespace

void MatchWalker::GoWatching(const PlayerManager_2& mine, const glm::vec3& goal, const PlayerManager_2* threat) {
  if (!threat) {
    WalkTo(mine, goal);
    return;
  }
  AimAt(mine, MatchTrigger::AimPoint(*threat));
  StrafeTo(mine, goal);
}

bool MatchWalker::LootFirst(const PlayerManager_2& mine, const PlayerManager_2* threat, double now) {
  // Just landed: a look round before it walks.
  if (!threat && now - landedAt_ < LookAroundSeconds) {
    target_ = nullptr;
    goalLog_.Write("player: looks around");
    Release();
    MoveMouseBy(LookAroundDegreesPerSecond * platform::Time::DeltaTime() / kDegreesPerPixel, 0.0f);
    return true;
  }
  std::optional<glm::vec3> goal = RoyaleLoot::Goal(mine);
  std::string what = "heads for loot";
  if (!goal) {
    // Once there it stays on, not back and forth over the circle's edge.
    goal = circleReached_ ? std::nullopt : RoyaleMatch::CircleGoal(mine);
    circleReached_ = circleReached_ || (RoyaleMatch::NextCircle() && !goal);
    what = "looks for loot on its way to the storm's next circle";
  }
  if (goal) {
    // Its back never to an enemy it sees: the crosshair on it, it strafes there, firing once
    // the enemy is in reach (target_).
    goalLog_.Write(threat ? fmt::format("player: {}, its eye on {}", what, NameOf(*threat)) : "player: " + what);
    GoWatching(mine, *goal, threat);
    return true;
  }
  if (!threat && now - landedAt_ < LootLookSeconds) {
    target_ = nullptr;
    goalLog_.Write("player: looks around for loot");
    Release();
    return true;
  }
  return false;
}

void MatchWalker::Frame() {
  // The view key is a tap: pressed on one frame, let go on the next.
  LetGoOfTheViewKey();
  PlayerManager_2* mine = PlayerManager_2::Mine();
  answering_ = false;
  if (!mine || !Alive(*mine) || !OnItsFeet()) {
    target_ = nullptr;
    watched_ = nullptr;
    coverSpot_.reset();
    lastHealthAndArmor_ = -1.0f;
    hurtThisLife_ = false;
    hurtAt_ = -1e9;
    landedAt_ = -1;
    circleReached_ = false;
    // A new life says what it does from its first frame on.
    goalLog_.Reset();
    Release();
    return;
  }
  const glm::vec3 at = mine->GetTransform().Position();
  const double now = platform::Time::GameTimeAsDouble();
  if (landedAt_ < 0) {
    landedAt_ = now;
    if (ModeController::IsBattleRoyale()) {
      const std::optional<float> loot = RoyaleLoot::NearestWorth(at, RoyaleLoot::FirstSeekRadius);
      platform::Log::Info("player: lands, {}", loot ? fmt::format("loot worth taking {:.0f} m off", *loot)
                                                   : fmt::format("no loot worth taking within {:.0f} m", RoyaleLoot::FirstSeekRadius));
    }
  }
  const float whole = GlobalVariables::playerHealth + GlobalVariables::playerArmor;
  // A drop since the last frame is a hit (a heal in between is no hit).
  if (lastHealthAndArmor_ >= 0.0f && whole < lastHealthAndArmor_) {
    hurtThisLife_ = true;
    hurtAt_ = now;
  }
  lastHealthAndArmor_ = whole;
  const bool royale = ModeController::IsBattleRoyale();
  // Under fire it shoots back (running for cover then would only show its back); between
  // exchanges it takes cover. In a royale a hit outside the storm is a shot: the player turns
  // to where it came from, to the nearest enemy (the one shooting), seen or not.
  const bool underFire = now - hurtAt_ < UnderFireSeconds;
  const bool shotAt = royale && underFire && !RoyaleMatch::InTheStorm();
  const PlayerManager_2* seen = Watch(*mine, now);
  const PlayerManager_2* threat = seen ? seen : shotAt ? NearestEnemy(*mine) : nullptr;
  const float threatAt = threat ? glm::distance(at, threat->GetTransform().Position()) : 0.0f;
  // An enemy in sight is fought near by; in a royale, where anyone seen is a threat, as far
  // as its gun reaches; once hurt it shoots back with what it has, however far.
  const std::optional<MatchKit::Gun> gun = MatchKit::FarthestGun();
  const float reach = gun ? std::max(FightRange, gun->reach) : FightRange;
  const float fightRange = hurtThisLife_ || shotAt ? threatAt : royale ? reach : FightRange;
  target_ = threat && threatAt <= fightRange ? threat : nullptr;
  answering_ = shotAt && target_;
  // Hurt by the storm, a player runs out of it; only an enemy at hand keeps it.
  const bool inTheStorm =
      RoyaleMatch::InTheStorm() && GlobalVariables::playerHealth < GlobalVariables::maxPlayerHealth * StormHurtShare;
  if (!inTheStorm && !underFire && TakeCover(*mine, seen)) {
    // Nobody to fight from cover: the kit reloads meanwhile.
    target_ = nullptr;
    return;
  }
  // Empty-handed, a royale player loots before anything else, shooting only at an enemy it
  // sees in reach or that shoots at it.
  const bool lootFirst =
      royale && RoyaleLoot::PickedUp().empty() && !inTheStorm && now - landedAt_ < LootFirstSeconds;
  if (lootFirst && LootFirst(*mine, threat, now)) return;
  if (target_ && (!inTheStorm || threatAt <= StopDistance)) {
    goalLog_.Write((seen ? "player: fights " : "player: answers the fire of ") + NameOf(*target_));
    Fight(*mine, *target_);
    return;
  }
  // Walking on in a royale, it keeps its eye on an enemy it sees.
  const PlayerManager_2* eyeOn = royale ? seen : nullptr;
  const std::string watching = eyeOn ? ", its eye on " + NameOf(*eyeOn) : std::string();
  if (const std::optional<glm::vec3> circle = inTheStorm ? RoyaleMatch::CircleGoal(*mine) : std::nullopt) {
    goalLog_.Write("player: runs out of the storm for its next circle" + watching);
    GoWatching(*mine, *circle, eyeOn);
    return;
  }
  if (const std::optional<glm::vec3> point = CaptureMatch::Goal(*mine)) {
    goalLog_.Write("player: heads for the capture point");
    WalkTo(*mine, *point);
    return;
  }
  // An enemy within reach of its gun, out of sight behind something, is where a royale
  // player goes next, facing the way it will come into sight.
  if (const PlayerManager_2* unseen = royale && !lootFirst ? NearestEnemy(*mine) : nullptr;
      unseen && GroundDistance(at, unseen->GetTransform().Position()) <= reach &&
      GroundDistance(at, unseen->GetTransform().Position()) > StopDistance) {
    goalLog_.Write("player: hunts an enemy near by");
    WalkTo(*mine, unseen->GetTransform().Position());
    return;
  }
  // Armed with something picked up, a player goes on looting only close by: then it seeks the others.
  if (const std::optional<glm::vec3> loot = RoyaleLoot::Goal(*mine);
      loot && (RoyaleLoot::PickedUp().empty() || GroundDistance(at, *loot) <= NearLootDistance)) {
    goalLog_.Write("player: heads for loot" + watching);
    GoWatching(*mine, *loot, eyeOn);
    return;
  }
  if (seen) {
    goalLog_.Write("player: closes in on an enemy in sight");
    Fight(*mine, *seen);
    return;
  }
  if (const PlayerManager_2* unseen = NearestEnemy(*mine);
      unseen && GroundDistance(at, unseen->GetTransform().Position()) > StopDistance) {
    goalLog_.Write("player: goes where the others are");
    WalkTo(*mine, unseen->GetTransform().Position());
    return;
  }
  if (const std::optional<glm::vec3> circle = RoyaleMatch::CircleGoal(*mine)) {
    goalLog_.Write("player: heads for the storm's next circle" + watching);
    GoWatching(*mine, *circle, eyeOn);
    return;
  }
  goalLog_.Write("player: stands");
  Release();
}
