#pragma once
// Touch relay for a 3D object: a touch that begins on the object raises onPressDown, one
// that ends on it onPressUp, and an end within onClickPeriod seconds of the press onClick.
// "On the object": the first collider a 1000-unit ray from the main camera through the
// touch point hits on the layer named "0" belongs to it. Nothing happens while a menu is
// open, unless onlyIfAllWindowsClosed is off.
#include <cstdint>

#include "core/EventHandler.h"
#include "platform/object/Component.h"

class ClickableObject : public platform::Component {
 public:
  static constexpr float RayLength = 1000.0f;
  static constexpr const char* LayerName = "0";

  bool onlyIfAllWindowsClosed = true;
  float onClickPeriod = 0.3f;
  EventHandler<> onPressDown{EventStart::Empty};
  EventHandler<> onPressUp{EventStart::Empty};
  EventHandler<> onClick{EventStart::Empty};

  // The mask of the layer named "0"; the default layer when no layer has that name, so that
  // a project without it still reacts to its objects.
  static uint32_t LayerMaskOfClicks();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool TouchHitsMe(int phaseTouchIndex) const;
  static void Raise(const EventHandler<>& event);

  // Seconds left for a release to count as a click; below zero when no click check runs.
  float _checkClick = -1.0f;
};
