#pragma once
// The rotate and remove control of the builder: it follows the element being edited, turns it
// by 90 degrees left or right, removes it, and closes when a release hits anything else.
#include "platform/object/Component.h"

class BuildElement;

class ControlElement : public platform::Component {
 public:
  static inline platform::Ref<ControlElement> Instantiate;

  platform::Ref<BuildElement> currentElement;
  platform::Ref<platform::GameObject> bindingIcon;
  bool inRotate = false;

  void RotateLeft() { StartTurn(-90.0f); }
  void RotateRight() { StartTurn(90.0f); }
  void DestroyElement();
  void ChangeElement(BuildElement* element);
  void CloseList();
  void SetOff();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartTurn(float angle);
  platform::Task Turn(float angle);
};
