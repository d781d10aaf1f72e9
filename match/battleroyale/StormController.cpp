/*
 * Turns two storm circles and a fraction into one moving circle and acts on where the followed
 * object stands relative to it. GetZoneCycles lays out the circles and their times; SetCicle
 * interpolates between two of them and passes the result to the edge model, the plan picture and
 * the position checks. CheckPlayerDamage starts and stops the PlayerDamage task together with the
 * storm look. The static stormState gates both checks, while currentCicle picks the damage step.
 */
#include "match/battleroyale/StormController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/StormEffects.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/realtime/Realtime.h"
#include "platform/task/TaskScheduler.h"
#include "platform/task/Waits.h"
#include "rooms/PlayerManager_2.h"
#include "social/AppChatSendingController.h"
#include "ui/MinimapController.h"

namespace BattleRoyale {
namespace {

bool StormRuns() {
  return StormController::stormState == StormController::StormState::WAITREDUCE ||
         StormController::stormState == StormController::StormState::REDUCE;
}

// Height is left out, so a falling player is measured like one on the ground below.
float HorizontalDistance(const glm::vec3& a, float x, float z) { return std::hypot(a.x - x, a.z - z); }

// Uniform in [min, max], both ends included.
float Between(float min, float max) { return platform::Random::Global().Range(min, max); }
int Degrees() { return platform::Random::Global().Range(0, 360); }

}  // namespace

const std::map<StormController::StormState, std::string>& StormController::stormLocalizationKey() {
  static const std::map<StormState, std::string> keys{{StormState::WAITPLAYERS, "0134"},
                                                      {StormState::WAITFORSHOWSTORM, "1035"},
                                                      {StormState::WAITREDUCE, "1036"},
                                                      {StormState::REDUCE, "1037"}};
  return keys;
}

const std::string& StormController::CurrentStormLocalizationKey() { return stormLocalizationKey().at(stormState); }

glm::vec2 StormController::ReadMapSize() {
  // A map without a size in its game data gets the default size: a zero map has no storm.
  if (platform::Ref<MinimapController> minimap = MinimapController::Instance()) {
    const glm::vec2 size = minimap->GetMapSize();
    if (size.x > 0.0f && size.y > 0.0f) return size;
  }
  return {1000.0f, 1000.0f};
}

void StormController::Start() {
  instance = platform::Ref<StormController>(this);
  mapSize = ReadMapSize();
  ShowEdge(false);
  reducionData = ParseReducionData(PropManager::GetConfigurationString("ReducionData"));
}

void StormController::OnDestroy() {
  // Clears the reference only while it is still this object, so a controller that has registered
  // since stays reachable.
  if (instance.Get() == this) instance = {};
}

void StormController::ShowEdge(bool shown) {
  if (stormEdge) stormEdge->GetGameObject().SetActive(shown);
}

void StormController::SetCicle(ZoneCycles& from, const ZoneCycles& to, float fraction) {
  currentZone = to;
  // On the default 1000 × 1000 map this gives 2000 × 0.25 × 1.5 = 750. It is written into the
  // caller's circle, so the minimap call below gets the filled radius too.
  if (from.radius == 0.0f) from.radius = (mapSize.x + mapSize.y) * 0.25f * 1.5f;
  const float big = from.radius;
  // A NaN or infinite fraction, such as a division by a zero duration gives, counts as a finished
  // move. Halfway from radius 750 to 250, t = 0.5 gives r = 500.
  const float t = std::clamp(std::isfinite(fraction) ? fraction : 1.0f, 0.0f, 1.0f);
  const float r = big + t * (to.radius - big);
  const float cx = from.plannedPosX + (to.plannedPosX - from.plannedPosX) * t;
  const float cz = from.plannedPosZ + (to.plannedPosZ - from.plannedPosZ) * t;
  if (stormEdge) {
    stormEdge->SetLocalScale({r / standartRadius, r / standartRadius, 1.0f});
    stormEdge->SetPosition({cx, stormEdge->Position().y, cz});
  }
  CheckStormDistanceToPlayer(cx, 0.0f, cz, r);
  ShowOnPlan(cx, cz, r, to);
  if (platform::Ref<MinimapController> minimap = MinimapController::Instance())
    minimap->UpdateStormCircles(from, to, fraction);
  CheckPlayerDamage(cx, cz, to.plannedPosX, to.plannedPosZ, r, to.radius);
}

platform::PictureCircle* StormController::PlanCircle(platform::Ref<platform::PictureCircle>& circle, const char* name,
                                                     const glm::vec4& colour) {
  // Reached on every SetCicle call, so an object is created only when the reference yields no live
  // circle.
  if (platform::PictureCircle* live = circle.Get()) return live;
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&GetTransform(), false);
  auto* made = object->AddComponent<platform::PictureCircle>();
  made->colour = colour;
  circle = platform::Ref<platform::PictureCircle>(made);
  return made;
}

void StormController::ShowOnPlan(float x, float z, float radius, const ZoneCycles& next) {
  const bool shown = StormRuns();
  platform::PictureCircle* now = PlanCircle(planNow_, "StormPlanNow", {0.75f, 0.2f, 0.95f, 1.0f});
  platform::PictureCircle* target = PlanCircle(planNext_, "StormPlanNext", {1.0f, 1.0f, 1.0f, 0.9f});
  now->GetGameObject().SetActive(shown);
  // The closing circle has radius 0 and gets no target ring.
  target->GetGameObject().SetActive(shown && next.radius > 0.0f);
  now->radius = radius;
  now->label = "storm";
  now->GetTransform().SetPosition({x, 0.0f, z});
  target->radius = next.radius;
  target->lineWidth = 1.5f;
  target->label = "next";
  target->GetTransform().SetPosition({next.plannedPosX, 0.0f, next.plannedPosZ});
}

void StormController::CheckStormDistanceToPlayer(float x, float, float z, float radius) {
  platform::GameObject* followed = GlobalVariables::currentPlayer.Get();
  if (!followed || !StormRuns()) return;
  const float d = HorizontalDistance(followed->GetTransform().Position(), x, z);
  // With radius 500, a player 350 from the centre is 150 inside and the edge is hidden; at 450 it
  // is only 50 inside and the edge shows. Outside, the difference is negative, so the edge shows
  // as well.
  ShowEdge(!(radius - d > HiddenInside));
}

// The next circle is tested first, so standing in it stops the damage whatever the current edge
// says. The comparisons are strict: a player outside the next circle and exactly on the current
// edge matches no branch, and both the state and the damage stay as they were.
void StormController::CheckPlayerDamage(float currentX, float currentZ, float futureX, float futureZ,
                                        float currentRadius, float futureRadius) {
  platform::GameObject* followed = GlobalVariables::currentPlayer.Get();
  if (!followed || !StormRuns()) return;
  const glm::vec3 at = followed->GetTransform().Position();
  const float toFuture = HorizontalDistance(at, futureX, futureZ);
  const float toCurrent = HorizontalDistance(at, currentX, currentZ);
  if (toFuture < futureRadius) {
    BattleRoyaleController::playerState = BattleRoyaleController::PlayerState::GAME_INSIDE_LITTLE_CIRCLE;
    StopDamage();
  } else if (toFuture > futureRadius && toCurrent < currentRadius) {
    BattleRoyaleController::playerState = BattleRoyaleController::PlayerState::GAME_BETWEEN_CIRCLES;
    StopDamage();
  } else if (toCurrent > currentRadius) {
    BattleRoyaleController::playerState = BattleRoyaleController::PlayerState::GAME_OUTSIDE_BIG_CIRCLE;
    // This branch is reached again on each call while the player is in the storm; the flag limits
    // it to one task and one switch of the look per stay.
    if (!damageHeld_) {
      damageHeld_ = true;
      playerDamage = StartTask(PlayerDamage());
      if (platform::Ref<StormEffectController> look = StormEffectController::instance) look->OnEffects();
    }
  }
}

void StormController::StopDamage() {
  if (!damageHeld_) return;
  platform::TaskScheduler::Stop(playerDamage);
  playerDamage = {};
  damageHeld_ = false;
  if (platform::Ref<StormEffectController> look = StormEffectController::instance) look->OffEffect();
}

platform::Task StormController::PlayerDamage() {
  for (;;) {
    // Looked up anew on each pass, since the avatar may differ after a wait. While it is missing
    // or dead, the loop idles frame by frame.
    PlayerManager_2* avatar = PlayerManager_2::Mine();
    if (!avatar || avatar->dead) {
      co_await platform::WaitForNextFrame();
      continue;
    }
    const size_t count = reducionData.size();
    // currentCicle starts at -1, which uses step 0, and a value past the end uses the last step;
    // without any steps the damage is 0.
    const float damage =
        count == 0 ? 0.0f : reducionData[static_cast<size_t>(std::clamp(currentCicle, 0, static_cast<int>(count) - 1))].damage;
    const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
    avatar->GetDamage(damage, me ? me->ActorNumber() : 0, DamageName);
    if (avatar->dead) {
      // The handle stays held: no new damage task until the player is inside an edge again.
      AppChatSendingController::BroadcastPlayerEventMessage(me, KillerEvent);
      co_return;
    }
    // The hit comes before the wait, so each new stay in the storm begins with damage, not with a
    // second's grace.
    co_await QuelYielders::WaitForSeconds(1.0f);
  }
}

std::vector<ZoneCycles> StormController::GetZoneCycles(int64_t start, int64_t showStormDelay) {
  // Before the storm has started in this scene the configuration is read here.
  const std::vector<ServerDataReducing> steps =
      reducionData.empty() ? ParseReducionData(PropManager::GetConfigurationString("ReducionData")) : reducionData;
  const size_t n = steps.size();
  // The loop below stops before the extra element, which stays the zero circle that the last step
  // closes to.
  std::vector<ZoneCycles> circles(n + 1);
  const glm::vec2 size = mapSize;
  const float mean = (size.x + size.y) / 2.0f;
  ZoneCycles& first = circles[0];
  first.radius = steps[0].radius * mean;
  // With a map size of 1000 and a radius of 400 the centre falls between -300 and 300. The lower
  // clamp keeps the range from inverting when the radius is larger than the map.
  const float lx = std::clamp(size.x / 2.0f - first.radius / 2.0f, 0.0f, 9999.0f);
  const float lz = std::clamp(size.y / 2.0f - first.radius / 2.0f, 0.0f, 9999.0f);
  first.plannedPosX = Between(-lx, lx);
  first.plannedPosZ = Between(-lz, lz);
  first.timeToStartReduce = start + showStormDelay + steps[0].waitTime;
  first.timeToFinishReduce = first.timeToStartReduce + steps[0].reduceTime;
  for (size_t k = 1; k < n; ++k) {
    const ZoneCycles& previous = circles[k - 1];
    ZoneCycles& circle = circles[k];
    // The times form a chain: start 1000, delay 30, wait 60 and reduce 45 give 1090 to 1135, and a
    // next wait of 30 begins the following move at 1165.
    circle.timeToStartReduce = previous.timeToFinishReduce + steps[k].waitTime;
    circle.timeToFinishReduce = circle.timeToStartReduce + steps[k].reduceTime;
    circle.radius = steps[k].radius * mean;
    // A circle no larger than its predecessor lies inside it.
    const float offset = Between(0.0f, std::max(previous.radius - circle.radius, 0.0f));
    const float angle = glm::radians(static_cast<float>(Degrees()));
    // Radii 400 and 200 allow an offset of 0 to 200; at 200 the new circle touches the old one
    // from within.
    circle.plannedPosX = previous.plannedPosX + std::cos(angle) * offset;
    circle.plannedPosZ = previous.plannedPosZ + std::sin(angle) * offset;
  }
  return circles;
}

void StormController::ResetForTests() {
  instance = {};
  stormState = StormState::WAITPLAYERS;
  currentCicle = -1;
  mapSize = {1000.0f, 1000.0f};
  reducionData.clear();
}

}  // namespace BattleRoyale
