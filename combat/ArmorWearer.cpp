/*
 * Finds the mount nodes on a character once at creation, then hangs armor models on them or
 * removes them. WearArmor picks the worn slots of a set and hands each part name with its mount to
 * LoadPart, while ClearArmor empties the same mounts. Both rely on PrepareArmorTransforms having
 * bound the mount fields first.
 */
#include "combat/ArmorWearer.h"

#include <vector>

#include "combat/ArmorSet.h"
#include "core/loading/ObjectLoader.h"
#include "core/PropManager.h"
#include "core/extensions/TransformExtender.h"
#include "server/storage.h"

void ArmorWearer::Awake() { PrepareArmorTransforms(); }

// The order must match MountNames, because PrepareArmorTransforms pairs the two by index: entry 4
// binds "ARMOR_HAND_L2" to armor_arm_l2.
std::array<platform::Ref<platform::Transform>*, 10> ArmorWearer::Mounts() {
  return {&armor_head,  &armor_body,  &armor_arm_l,  &armor_arm_r,  &armor_arm_l2,
          &armor_arm_r2, &armor_leg_l, &armor_leg_r, &armor_leg_l2, &armor_leg_r2};
}

void ArmorWearer::PrepareArmorTransforms() {
  const std::vector<std::string> names(MountNames.begin(), MountNames.end());
  PropManager::TransformMap& found = PropManager::FindTransformList(&GetTransform(), names);
  auto mounts = Mounts();
  for (size_t i = 0; i < mounts.size(); ++i) {
    // A node that was not found resets its field, so a repeated call leaves no stale binding
    // behind.
    auto node = found.find(MountNames[i]);
    *mounts[i] = node != found.end() ? node->second : platform::Ref<platform::Transform>();
  }
}

void ArmorWearer::LoadPart(const std::string& partName, platform::Transform* mount) {
  if (!mount) return;
  static const std::vector<std::string> folders{storage::Resources::Armor_Prefabs,
                                                storage::Resources::Armor_Prefabs_Royale};
  auto model = ObjectLoader::Load<platform::ObjectTemplate>(folders, partName);
  if (!model) return;
  if (platform::GameObject* part = model->Instantiate(mount)) {
    TransformExtender::SetParentAndResetCoords(&part->GetTransform(), mount);
  }
}

void ArmorWearer::WearArmor(const ArmorSet& setTo) {
  // The set name decides whether a slot is empty; the part names are not checked.
  if (setTo.setHead != None) LoadPart(setTo.head, armor_head.Get());
  if (setTo.setBody != None) LoadPart(setTo.body, armor_body.Get());
  if (setTo.setArms != None) {
    LoadPart(setTo.arm_l, armor_arm_l.Get());
    LoadPart(setTo.arm_l2, armor_arm_l2.Get());
    LoadPart(setTo.arm_r, armor_arm_r.Get());
    LoadPart(setTo.arm_r2, armor_arm_r2.Get());
  }
  if (setTo.setLegs != None) {
    LoadPart(setTo.leg_l, armor_leg_l.Get());
    LoadPart(setTo.leg_l2, armor_leg_l2.Get());
    LoadPart(setTo.leg_r, armor_leg_r.Get());
    LoadPart(setTo.leg_r2, armor_leg_r2.Get());
  }
}

void ArmorWearer::ClearArmor() {
  for (platform::Ref<platform::Transform>* mount : Mounts()) {
    if (mount->Get()) PropManager::DestroyAllChildren(mount->Get());
  }
}
