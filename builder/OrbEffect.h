#pragma once
// Bobs its object up and down around the height it had when shown; the swing grows in over
// about a second the first time and stays full afterwards.
#include "platform/object/Component.h"
#include "platform/task/Task.h"

class OrbEffect : public platform::Component {
 public:
  float maxShift = 0.5f;
  float speed = 200.0f;  // degrees per second
  float shift = 0.0f;
  float angle = 0.0f;
  static constexpr float toDegrees = 0.017453292f;  // radians in one degree
  float startY = 0.0f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Task GrowShift();
};
