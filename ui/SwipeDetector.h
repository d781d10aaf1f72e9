#pragma once
// A swipe or tap that starts with a press on the detector's own widget: a move of more than
// minSwipeDist pixels within maxSwipeTime seconds fires the swipe of its main direction, a
// move under 10 pixels a tap; every gesture needs a new press.
#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/ui/UIBehaviour.h"

class TS_SwipeDetector : public platform::Component {
 public:
  TS_SwipeDetector();
  TS_SwipeDetector(const TS_SwipeDetector& other);

  static constexpr float TapDistance = 10.0f;

  platform::UICallbacks OnSwipeRight;
  platform::UICallbacks OnSwipeLeft;
  platform::UICallbacks OnSwipeUp;
  platform::UICallbacks OnSwipeDown;
  platform::UICallbacks OnTap;

  float fingerStartTime = 0.0f;
  glm::vec2 fingerStartPos{0.0f};
  bool canSwipe = false;
  bool isSwipe = false;
  float minSwipeDist = 50.0f;
  float maxSwipeTime = 0.5f;

  // The toolkit's press on the widget (pressed true); a release is ignored here.
  void OnPress(bool pressed);

 protected:
  void Update() override;

 private:
  void RegisterHandlers();
  void Begin(glm::vec2 position);
  void Evaluate(glm::vec2 position);
};
