#pragma once
// The root of a gun-set model on a battle-royale weapon. With _disableOnAim it hides while
// the own scope is on.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Renderer;
}

class GunSetModel : public platform::Component {
 public:
  bool _disableOnAim = false;
  std::vector<platform::Ref<platform::Renderer>> _myRenderers;

  // Scope on: every renderer off and the direct children inactive; scope off: back on.
  void Show(bool scopeOn);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
