#pragma once
// The visual body of an avatar, one per suit model: the bones the avatar turns, the weapon
// mount, the animator, the worn armor and the ragdoll's bone colliders. The avatar reads
// its parts through the suit it currently wears.
#include <cstdint>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

class PlayerSuit : public platform::Component {
 public:
  // The node under the left hand that a two-handed weapon's left-hand copy follows.
  static constexpr const char* LeftWeaponPointName = "Weapon_Point_Left";

  int32_t suitId = 0;
  platform::Ref<platform::Transform> wpn_right;
  platform::Ref<platform::Transform> rotator_head;
  platform::Ref<platform::Transform> rotator_hand_r_fps;
  platform::Ref<platform::Transform> rotator_hand_l_fps;
  platform::Ref<platform::Transform> rotator_hand_r_tps;
  platform::Ref<platform::Transform> rotator_hand_l_tps;
  platform::Ref<platform::Transform> rotator_body;
  platform::Ref<platform::GameObject> player_Root;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> Standart_Mesh;
  // Element 0 takes the death push.
  std::vector<platform::Ref<platform::Collider>> ragdollsColliders;
  // The renderers that show the skin material on a suit that takes skins.
  std::vector<platform::Ref<platform::Renderer>> renderers;
};
