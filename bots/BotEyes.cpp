/*
 * Keeps a list of possible targets and picks the one the bot should fight. AddTargets fills the
 * list, a second after Start and again whenever the refresh event fires. SelectTarget, called by
 * the bot's steps, prunes dead and destroyed entries, updates who is visible through
 * CheckTargetVisibility, and leaves the nearest in currentTarget. KindOf caches the component
 * lookups this needs, and SelectTarget drops the cache entry along with a dead target.
 */
#include "bots/BotEyes.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bots/BotController.h"
#include "bots/BotPanel.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "server/TestParams.h"

namespace {

bool Holds(const std::vector<platform::Ref<platform::Transform>>& list, const platform::Transform* node) {
  return std::any_of(list.begin(), list.end(), [node](const auto& entry) { return entry.Get() == node; });
}

// With a null node this removes every reference whose object is gone, because those return null as
// well; SelectTarget relies on that for destroyed targets.
void Drop(std::vector<platform::Ref<platform::Transform>>& list, const platform::Transform* node) {
  std::erase_if(list, [node](const auto& entry) { return entry.Get() == node; });
}

}  // namespace

void BotEyes::Start() {
  StartTask(AddTargetsLater());
  myColliders.clear();
  for (platform::Collider* collider : GetTransform().Root().GetGameObject().GetComponentsInChildren<platform::Collider>(true))
    myColliders.emplace_back(collider);
  Events::botsRefreshTargets += {ListenerKey::Slot(this, 0), [this] { AddTargets(); }};
  subscribed_ = true;
}

void BotEyes::OnDestroy() {
  // The listener captures this, so it must go before the component does; the flag covers a
  // component destroyed before its Start ran.
  if (subscribed_) Events::botsRefreshTargets.Remove(ListenerKey::Slot(this, 0));
}

platform::Task BotEyes::AddTargetsLater() {
  co_await QuelYielders::WaitForSeconds(1.0f);
  AddTargets();
}

void BotEyes::AddOnce(platform::Transform* node) {
  if (node && !Holds(targets, node)) targets.emplace_back(node);
}

void BotEyes::AddTargets() {
  for (const auto& extra : testTargets) {
    if (extra) targets.push_back(extra);
  }
  if (ModeController::Mode() == GameMode::Death_Match && BotPanel::Instance) {
    for (BotController* bot : BotPanel::AllBots())
      AddOnce(PropManager::FindTransform(&bot->GetTransform(), "Body"));
  }
  PlayerManager_2* avatar = GlobalVariables::myPlayerManager();
  if (avatar && !TestParams::FriendlyBots) AddOnce(&avatar->GetTransform());
}

bool BotEyes::BotIsDead(const platform::Transform* body) {
  if (!body) return false;
  const platform::Transform* root = body;
  while (root->Parent()) root = root->Parent();
  const BotController* bot = root->GetGameObject().GetComponent<BotController>();
  return bot && bot->hp <= 0.0f;
}

// The returned reference stays good while other nodes are added, as unordered_map does not move
// its elements, but not past the erase in SelectTarget.
const BotEyes::TargetKind& BotEyes::KindOf(platform::Transform& node) {
  TargetKind& kind = kinds_[&node];
  // A new node, or another one built where a destroyed one was.
  if (kind.node.Get() != &node) {
    platform::Transform* root = &node;
    while (root->Parent()) root = root->Parent();
    kind = TargetKind{platform::Ref<platform::Transform>(&node),
                      platform::Ref<BotController>(root->GetGameObject().GetComponent<BotController>()),
                      platform::Ref<BotController>(node.GetGameObject().GetComponent<BotController>()),
                      node.GetGameObject().GetComponent<PlayerManager_2>() != nullptr};
  }
  return kind;
}

glm::vec3 BotEyes::AimPoint(const platform::Transform& target) {
  return target.Position() + glm::vec3(0.0f, BodyHeight, 0.0f);
}

bool BotEyes::CheckTargetVisibility(const platform::Transform* enemy) const {
  if (!enemy) return false;
  const glm::vec3 eyes = GetTransform().Position();
  const glm::vec3 toEnemy = AimPoint(*enemy) - eyes;
  const float away = glm::length(toEnemy);
  // The lower bound also keeps the division by away further down from dividing by zero. With a
  // distance of 30, an aim point up to 32 m off still gets a ray, because its collider may reach
  // into range.
  if (away < 1e-5f || away > distance + TargetReach) return false;
  // Half the field counts on each side: 140 degrees lets a target be 70 off the forward direction.
  if (platform::Quaternions::Angle(toEnemy, GetTransform().Forward()) > fieldOfViewAngle * 0.5f) return false;
  ++sightRays;
  // What lies farther than the target's reach cannot be the target: the ray stops there, which
  // spares the tests against everything behind it.
  const float reach = std::min(distance, away + TargetReach);
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(eyes, toEnemy / away, &hit, reach, layerzToSeek)) return false;
  const platform::Collider* collider = hit.GetCollider();
  if (!collider) return false;
  if (std::any_of(myColliders.begin(), myColliders.end(), [collider](const auto& own) { return own.Get() == collider; }))
    return false;
  return collider->GetGameObject().Name() == enemy->GetGameObject().Name();
}

bool BotEyes::SelectTarget() {
  currentTarget = {};
  for (size_t i = 0; i < targets.size(); ++i) {
    platform::Transform* entry = targets[i].Get();
    const BotController* rootBot = entry ? KindOf(*entry).rootBot.Get() : nullptr;
    if (!entry || (rootBot && rootBot->hp <= 0.0f)) {
      // The entry that slides into this place waits for the next call.
      Drop(visibleTargets, entry);
      if (entry) kinds_.erase(entry);
      targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A target seen before stays while within distanceToLose, whatever a ray would say: no ray.
    const bool held = Holds(visibleTargets, entry);
    // A target seen before and now 3 m behind the bot's back is kept by the default of 4; at 5 m
    // it must pass the sight check again or be dropped.
    if (held && glm::distance(entry->Position(), GetTransform().Position()) <= distanceToLose) continue;
    if (CheckTargetVisibility(entry)) {
      if (!held) visibleTargets.emplace_back(entry);
    } else if (held) {
      Drop(visibleTargets, entry);
    }
  }
  // The loop below dereferences each node, so references to destroyed objects must be gone first.
  std::erase_if(visibleTargets, [](const auto& entry) { return !entry; });
  const glm::vec3 eyes = GetTransform().Position();
  float nearest = MaxTargetDistance;
  for (const auto& entry : visibleTargets) {
    platform::Transform* node = entry.Get();
    const TargetKind& kind = KindOf(*node);
    if (const BotController* bot = kind.ownBot.Get(); bot && bot->hp <= 0.0f) continue;
    // A dead player's avatar is passed over but not removed here, so it can be chosen again once
    // playerHealth is above 0.
    if (kind.avatar && GlobalVariables::playerHealth <= 0.0f) continue;
    const float away = glm::distance(node->Position(), eyes);
    // Strictly nearer: on a tie the earlier entry wins, and nothing 100 m or more away is chosen.
    if (away < nearest) {
      nearest = away;
      currentTarget = entry;
    }
  }
  return static_cast<bool>(currentTarget);
}
