#pragma once
// The account-ban notice of the start scene: the first child of this component's object. The
// start-up shows or hides it through the static switch; with no notice in the scene the switch
// does nothing. Main thread only.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class UIBanController : public platform::Component {
 public:
  static inline platform::Ref<platform::GameObject> banPanelStatic;

  // Shows (true) or hides the notice when there is one.
  static void SetActive(bool active);

  // The notice object under parent, hidden.
  static UIBanController* Create(platform::GameObject& parent);

  static void ResetForTests() { banPanelStatic = {}; }

 protected:
  void Awake() override;
};
