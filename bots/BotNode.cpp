/*
 * Sends a bot on when it stands in the node's volume: the trigger callbacks keep the list of
 * colliders inside, and FixedUpdate has each living bot among them whose target is this node pick
 * again.
 */
#include "bots/BotNode.h"

#include <algorithm>

#include "bots/BotController.h"
#include "platform/object/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"

BotNode* BotNode::Equip(platform::GameObject& point) {
  if (BotNode* node = point.GetComponent<BotNode>()) return node;
  auto* volume = point.AddComponent<platform::SphereCollider>(VolumeRadius);
  volume->SetIsTrigger(true);
  return point.AddComponent<BotNode>();
}

void BotNode::Awake() { myVisual = GetComponent<platform::Renderer>(); }

void BotNode::Start() {
  if (hideInGame && myVisual) myVisual->SetEnabled(false);
}

void BotNode::OnTriggerEnter(platform::Collider& other) { inside_.emplace_back(&other); }

void BotNode::OnTriggerExit(platform::Collider& other) {
  std::erase_if(inside_, [&other](const auto& entry) { return !entry || entry.Get() == &other; });
}

// Checked at each step and not just on entry, because a bot already inside may be given this node
// later, with no new enter call to announce it.
void BotNode::FixedUpdate() {
  std::erase_if(inside_, [](const auto& entry) { return !entry; });
  for (const auto& entry : std::vector(inside_)) {
    if (!entry) continue;
    BotController* bot = entry->GetComponentInParent<BotController>();
    if (bot && !bot->IsDead() && bot->target.Get() == &GetTransform()) bot->SelectNewTarget();
  }
}
