#pragma once
// The left-hand copy of a two-handed weapon model: after each frame's animation it takes the
// pose of the holding character's left weapon point ("Weapon_Point_Left", found under its
// root when none is given), while that point exists and is active. Main thread only.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class LeftHandWeapon : public platform::Component {
 public:
  platform::Ref<platform::Transform> _leftWeaponPoint;

  platform::Transform* LeftWeaponPoint() const { return _leftWeaponPoint.Get(); }
  void SetLeftWeaponPoint(platform::Transform* point) { _leftWeaponPoint = point; }

 protected:
  void Start() override;
  void LateUpdate() override;
};
