#pragma once
// The cross-hair in the screen centre: four marks, each turned with its own vertical axis
// pointing away from the centre, that move out with the weapon's spread.
#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class Sight : public platform::Component {
 public:
  static constexpr float MinOffset = 3.0f;
  static constexpr float MaxOffset = 999.0f;

  platform::Ref<platform::Transform> _upSight;
  platform::Ref<platform::Transform> _leftSight;
  platform::Ref<platform::Transform> _rightSight;
  platform::Ref<platform::Transform> _bottomSight;
  float armOffset = MinOffset;  // the marks' distance from the centre

  // Each mark moves to half the spread factor along its own vertical axis, kept within 3..999.
  void SetSpread(float spreadFactor) {
    armOffset = std::clamp(spreadFactor * 0.5f, MinOffset, MaxOffset);
    for (platform::Transform* part : {_upSight.Get(), _leftSight.Get(), _rightSight.Get(), _bottomSight.Get()}) {
      if (part) part->SetLocalPosition({0.0f, armOffset, 0.0f});
    }
  }

  // The sight with its four marks under the HUD object; each mark sits under a pivot turned
  // towards its side.
  static Sight* Create(platform::GameObject& hud) {
    platform::GameObject* object = platform::GameObject::Create("Sight");
    object->GetTransform().SetParent(&hud.GetTransform(), false);
    auto* sight = object->AddComponent<Sight>();
    auto mark = [object](const char* name, float degrees) {
      platform::GameObject* pivot = platform::GameObject::Create(name);
      pivot->GetTransform().SetParent(&object->GetTransform(), false);
      pivot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
      platform::GameObject* part = platform::GameObject::Create("Mark");
      part->GetTransform().SetParent(&pivot->GetTransform(), false);
      return platform::Ref<platform::Transform>(&part->GetTransform());
    };
    sight->_upSight = mark("Up", 0.0f);
    sight->_leftSight = mark("Left", 90.0f);
    sight->_rightSight = mark("Right", -90.0f);
    sight->_bottomSight = mark("Bottom", 180.0f);
    sight->SetSpread(0.0f);
    return sight;
  }
};
