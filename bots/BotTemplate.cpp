/*
 * Assembles the bot's object tree in code, from the root's body and agent through the model, hit
 * box, eyes and arms to the controllers. Later steps take pointers to objects made earlier, so the
 * order of the blocks matters: the aim needs the body and the arms, the targetable needs the box.
 * Positions are local and add up along the parents. Values that differ from bot to bot, such as
 * health and weapon, are not set here but in BotPanel::Spawn.
 */
#include "bots/BotTemplate.h"

#include "bots/BotController.h"
#include "bots/BotEyes.h"
#include "combat/DeadController.h"
#include "combat/damage/DamageGetter.h"
#include "combat/damageeffects/DamageEffectsOnBot.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "rooms/AimingTurret.h"
#include "rooms/TargetableObject.h"

namespace {

// Attaches without keeping the world position, then sets the local one, so the offset counts from
// the parent. The default leaves the child at its parent's origin.
platform::GameObject* Child(platform::GameObject& parent, const char* name, const glm::vec3& at = glm::vec3(0.0f)) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->GetTransform().SetLocalPosition(at);
  return child;
}

// What the eyes may see: everything a ray meets but the layers nothing should be seen through
// or behind (the own player's weapon models).
uint32_t SightMask() {
  uint32_t mask = platform::Physics::kDefaultRaycastLayers;
  // A negative index means the project has no such layer, and shifting by it would be undefined,
  // so the mask then stays whole. For an index of 8 the bit cleared would be 256.
  if (const int weapon = platform::LayerMask::NameToLayer("Weapon"); weapon >= 0) mask &= ~(1u << weapon);
  return mask;
}

}  // namespace

void BotTemplate::Build(platform::GameObject& root) {
  auto* body = root.AddComponent<platform::Rigidbody>();
  body->SetIsKinematic(true);
  auto* agent = root.AddComponent<platform::NavMeshAgent>();
  agent->stoppingDistance = 0.1f;
  agent->angularSpeed = 360.0f;
  root.AddComponent<platform::AudioSource>();

  platform::GameObject* model = Child(root, "Model");
  auto* animator = model->AddComponent<platform::Animator>();
  animator->LoadController("character");
  platform::GameObject* mesh = Child(*model, "Mesh");
  mesh->AddComponent<platform::MeshRenderer>();
  platform::GameObject* spine = Child(*model, "Spine", glm::vec3(0.0f, 1.1f, 0.0f));
  // Offsets add up: 1.1 for the spine plus 0.5 puts the head 1.6 above the root.
  platform::GameObject* head = Child(*spine, "Head", glm::vec3(0.0f, 0.5f, 0.0f));
  platform::GameObject* pelvis = Child(*model, "Pelvis", glm::vec3(0.0f, 0.9f, 0.0f));
  Child(*head, "ARMOR_HEAD");
  Child(*spine, "ARMOR_BODY");
  for (const char* name : {"ARMOR_HAND_L", "ARMOR_HAND_L2", "ARMOR_HAND_R", "ARMOR_HAND_R2"}) Child(*spine, name);
  for (const char* name : {"ARMOR_LEG_L", "ARMOR_LEG_R", "ARMOR_LEG_L2", "ARMOR_LEG_R2"}) Child(*pelvis, name);

  // The hit box the damage road and the other bots' eyes find by its name.
  platform::GameObject* hitBox = Child(root, "Body");
  // A height of 1.7 centred at 0.85 makes the box reach from the root's own level, 0, up to 1.7.
  auto* box = hitBox->AddComponent<platform::BoxCollider>(glm::vec3(0.6f, 1.7f, 0.4f), glm::vec3(0.0f, 0.85f, 0.0f));
  // Without a "Bot" layer the box keeps the layer it was created with.
  if (const int layer = platform::LayerMask::NameToLayer("Bot"); layer >= 0) hitBox->SetLayer(layer);
  hitBox->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::PlayerBot);

  platform::GameObject* eyesObject = Child(root, "Eyes", glm::vec3(0.0f, 1.5f, 0.0f));
  auto* eyes = eyesObject->AddComponent<BotEyes>();
  eyes->layerzToSeek = SightMask();
  platform::GameObject* arms = Child(root, "Arms_Parent", glm::vec3(0.0f, 1.3f, 0.0f));
  Child(*arms, "Weapon_Point_Right", glm::vec3(0.3f, 0.0f, 0.3f));
  // At the same height as the arms, 1.3, and 3 units ahead, so the aim starts out level and
  // straight forward.
  platform::GameObject* aimPoint = Child(root, "AimPoint", glm::vec3(0.0f, 1.3f, 3.0f));

  auto* aim = root.AddComponent<AimingTurret>();
  // The turret follows this transform, so whatever moves the aim point steers the arms.
  aim->pointer = &aimPoint->GetTransform();
  aim->baseRigidbody = body;
  aim->turretStuff = {platform::Ref<platform::Transform>(&arms->GetTransform())};
  // The arms stay level: the bot's body alone turns to its target.
  aim->rotateBarrel = false;
  aim->speedHor = 8.0f;
  aim->speedVer = 8.0f;
  auto* targetable = root.AddComponent<TargetableObject>();
  targetable->type = TargetableObject::Type::BOT_MAN;
  // Points at the same box that carries the DamageGetter, so targeting and damage share one
  // collider.
  targetable->colliderTarget = box;
  auto* dead = root.AddComponent<DeadController>();
  auto* effects = root.AddComponent<DamageEffects::DamageEffectsOnBot>();

  auto* bot = root.AddComponent<BotController>();
  // These fields are filled after AddComponent returns: code that runs during the controller's
  // creation finds the components on the object, but not yet through these fields.
  bot->deadController = dead;
  bot->damageEffects = effects;
  bot->mesh = mesh;
  bot->rotateSpeed = 60.0f;
}
