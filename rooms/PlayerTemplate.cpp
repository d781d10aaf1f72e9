#include "rooms/PlayerTemplate.h"

#include <glm/geometric.hpp>

#include "core/DoFController.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/NetworkView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resource/Resources.h"
#include "rooms/NetworkController.h"
#include "rooms/PlayerAnimator.h"
#include "rooms/PlayerEmotionController.h"
#include "rooms/PlayerInit.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTeam.h"
#include "rooms/AutoAimGetter.h"
#include "rooms/CameraCollision.h"
#include "rooms/CameraTPS.h"
#include "rooms/KickDisactive.h"
#include "rooms/SpecialWeaponEffectOnPlayer.h"
#include "combat/ArmorOnPlayer.h"
#include "combat/DamageEffectsController.h"
#include "combat/DeadController.h"
#include "combat/Weapon.h"
#include "combat/damage/DamageGetter.h"
#include "rooms/TargetableObject.h"

namespace {

platform::GameObject* Child(platform::GameObject& parent, const char* name, const glm::vec3& at = glm::vec3(0.0f)) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->GetTransform().SetLocalPosition(at);
  return child;
}

// A hit box: the collider a hitscan ray finds and the receiver that routes its damage.
void HitBox(platform::GameObject& object) {
  const int layer = platform::LayerMask::NameToLayer("Player");
  if (layer >= 0) object.SetLayer(layer);
  object.AddComponent<DamageGetter>()->SetDamageType(TypeDamage::Player);
}

// A part that follows the scene's aim proxy (0: its yaw, 1: its pitch); the own avatar
// switches it on when it starts.
AutoAimGetter* FollowLook(platform::GameObject& part, int type) {
  auto* getter = part.AddComponent<AutoAimGetter>();
  getter->type = type;
  getter->isOn = false;
  return getter;
}

// Where the third-person camera rests behind the shoulder, from the camera rig.
constexpr glm::vec3 ThirdPersonRest(0.5f, 0.4f, -2.5f);

// The third-person camera keeps out of walls: its orbit and helmet test (a sphere) and its
// lens guard (a ray) both look from a pivot in the rig that faces the camera's resting spot,
// so a wall between the head and the camera is what they find. Only the map's walls count,
// never an avatar.
void AddThirdPersonWallTests(platform::GameObject& rig, platform::GameObject& camera) {
  platform::GameObject* pivot = Child(rig, "Camera_TPS_Pivot");
  pivot->GetTransform().SetLocalRotation(platform::Quaternions::LookRotation(glm::normalize(ThirdPersonRest)));
  const uint32_t walls = platform::LayerMask::GetMask({"Default", "IgnoreDetailGenerator", "Terrain"}) | 1u;
  auto* orbit = camera.AddComponent<CameraTPS>();
  orbit->target = &pivot->GetTransform();
  orbit->layerzToHit = walls;
  // After the orbit: an offset the orbit adds (the royale flight's) cannot push the lens
  // through the wall it found.
  auto* guard = camera.AddComponent<CameraCollision>();
  guard->target = &pivot->GetTransform();
  guard->layerzToHit = walls;
  guard->min_dist = orbit->distMin;
}

}  // namespace

void PlayerTemplate::Register() {
  platform::Resources::RegisterTemplate(NetworkController::PlayerTemplate, Build);
  platform::Resources::RegisterTemplate(DefaultSuit, BuildSuit);
}

void PlayerTemplate::BuildSuit(platform::GameObject& suitModel) {
  auto* suit = suitModel.AddComponent<PlayerSuit>();
  auto* animator = suitModel.AddComponent<platform::Animator>();
  animator->LoadController("character");
  platform::GameObject* model = Child(suitModel, "Player_Root");
  platform::GameObject* mesh = Child(*model, "Standart_Mesh");
  auto* meshRenderer = mesh->AddComponent<platform::MeshRenderer>();
  platform::GameObject* spine = Child(*model, "Spine", glm::vec3(0.0f, 1.1f, 0.0f));
  platform::GameObject* head = Child(*spine, "Head", glm::vec3(0.0f, 0.5f, 0.0f));
  // The head's hit box goes with the suit model, which a suit change replaces whole.
  platform::GameObject* headBox = Child(*head, DamageGetter::HeadName);
  headBox->AddComponent<platform::SphereCollider>(0.2f);
  HitBox(*headBox);
  platform::GameObject* handR = Child(*spine, "Hand_R", glm::vec3(0.3f, 0.3f, 0.2f));
  platform::GameObject* handL = Child(*spine, "Hand_L", glm::vec3(-0.3f, 0.3f, 0.2f));
  platform::GameObject* mount = Child(*handR, "Weapon_R");
  Child(*handL, PlayerSuit::LeftWeaponPointName);
  platform::GameObject* pelvis = Child(*model, "Pelvis", glm::vec3(0.0f, 0.9f, 0.0f));
  auto* bone = pelvis->AddComponent<platform::SphereCollider>(0.25f);
  bone->SetEnabled(false);  // the ragdoll sleeps until a death
  auto* boneBody = pelvis->AddComponent<platform::Rigidbody>();
  boneBody->SetIsKinematic(true);
  suit->wpn_right = &mount->GetTransform();
  suit->rotator_head = &head->GetTransform();
  suit->rotator_body = &spine->GetTransform();
  suit->rotator_hand_r_tps = &handR->GetTransform();
  suit->rotator_hand_l_tps = &handL->GetTransform();
  suit->player_Root = model;
  suit->animator = animator;
  suit->Standart_Mesh = mesh;
  suit->ragdollsColliders = {platform::Ref<platform::Collider>(bone)};
  suit->renderers = {platform::Ref<platform::Renderer>(meshRenderer)};
  // The armor mounts, bound by name when the armor component is created after them.
  Child(*head, "ARMOR_HEAD");
  Child(*spine, "ARMOR_BODY");
  for (const char* name : {"ARMOR_HAND_L", "ARMOR_HAND_L2"}) Child(*handL, name);
  for (const char* name : {"ARMOR_HAND_R", "ARMOR_HAND_R2"}) Child(*handR, name);
  for (const char* name : {"ARMOR_LEG_L", "ARMOR_LEG_R", "ARMOR_LEG_L2", "ARMOR_LEG_R2"}) Child(*pelvis, name);
  // Where the battle-royale fall trails hang (hands, and feet for a full trail).
  Child(*handR, "Trail_Hand_Right");
  Child(*handL, "Trail_Hand_Left");
  Child(*pelvis, "Trail_Leg_Right", glm::vec3(0.15f, -0.9f, 0.0f));
  Child(*pelvis, "Trail_Leg_Left", glm::vec3(-0.15f, -0.9f, 0.0f));
  suitModel.AddComponent<ArmorOnPlayer>();
}

void PlayerTemplate::Build(platform::GameObject& root) {
  root.AddComponent<platform::NetworkView>();
  auto* capsule = root.AddComponent<platform::CharacterController>(0.4f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
  auto* walker = root.AddComponent<platform::CharacterMotor>();
  root.AddComponent<TargetableObject>();
  auto* effects = root.AddComponent<DamageEffects::DamageEffectsController>();
  auto* dead = root.AddComponent<DeadController>();

  // Child 0 is the body, child 1 the camera rig (its rotation is reset on a respawn).
  platform::GameObject* body = Child(root, "Body");
  platform::GameObject* rig = Child(root, "Cameras", glm::vec3(0.0f, 1.6f, 0.0f));
  platform::GameObject* container = Child(root, "WeaponContainer");
  platform::GameObject* shield = Child(root, "Shield");
  shield->SetActive(false);
  root.AddComponent<SoundEffectsOnPlayer>();

  // The worn suit model is a child of the body, replaced whole when the suit changes.
  platform::GameObject* suitModel = Child(*body, "Suit");
  BuildSuit(*suitModel);
  auto* suit = suitModel->GetComponent<PlayerSuit>();
  // The own avatar switches these off (CollidersActive), so a shot never finds its shooter.
  body->AddComponent<platform::BoxCollider>(glm::vec3(0.6f, 1.7f, 0.4f), glm::vec3(0.0f, 0.85f, 0.0f));
  HitBox(*body);

  platform::GameObject* fps = Child(*rig, "Camera_FPS");
  fps->SetTag("MainCamera");
  auto* camFps = fps->AddComponent<platform::Camera>();
  auto* focus = fps->AddComponent<DoFController>();
  focus->FocalLength = DoFController::normalFocal;
  platform::GameObject* weaponView = Child(*fps, "Camera_Weapon");
  weaponView->AddComponent<platform::Camera>()->depth = 1.0f;
  platform::GameObject* fpsHandR = Child(*fps, "Hand_R_FPS", glm::vec3(0.25f, -0.3f, 0.4f));
  platform::GameObject* fpsHandL = Child(*fps, "Hand_L_FPS", glm::vec3(-0.25f, -0.3f, 0.4f));
  platform::GameObject* tps = Child(*rig, "Camera_TPS", ThirdPersonRest);
  auto* camTps = tps->AddComponent<platform::Camera>();

  suit->rotator_hand_r_fps = &fpsHandR->GetTransform();
  suit->rotator_hand_l_fps = &fpsHandL->GetTransform();

  // The avatar takes the look's yaw (it walks where it faces and its body stays upright) and
  // the camera rig under it the pitch, so each angle turns one part once. Before the avatar,
  // so it walks the way it faces this frame.
  AutoAimGetter* yaw = FollowLook(root, 0);
  AutoAimGetter* pitch = FollowLook(*rig, 1);
  auto* avatar = root.AddComponent<PlayerManager_2>();
  avatar->playerSuit = suit;
  avatar->container = &container->GetTransform();
  avatar->cam_fps = camFps;
  avatar->cam_tps = camTps;
  avatar->doFController = focus;
  avatar->playerShield = shield;
  avatar->motor.body = walker;
  avatar->controller.body = capsule;
  avatar->deadController = dead;
  avatar->damageEffects = effects;
  avatar->steps = {"Step_1", "Step_2", "Step_3", "Step_4"};
  avatar->getters = {platform::Ref<AutoAimGetter>(yaw), platform::Ref<AutoAimGetter>(pitch)};
  auto* init = root.AddComponent<PlayerInit>();
  init->suitHolder = &body->GetTransform();
  init->_playerManager = avatar;
  root.AddComponent<PlayerAnimator>()->playerManager = avatar;
  root.AddComponent<PlayerEmotionController>()->_playerManager = avatar;
  root.AddComponent<PlayerTeam>()->playerManager = avatar;
  // A special weapon's freeze, and the kick of a player who stands idle too long.
  root.AddComponent<SpecialWeaponEffectOnPlayer>();
  root.AddComponent<KickDisactive>();
  // After the avatar, whose start switches a remote copy's third-person camera off before
  // these start (the last one started is the orbit the royale flight sets).
  AddThirdPersonWallTests(*rig, *tps);
}
