#pragma once
// Chooses the finish screen's blocks: the arena statistics after an arena match, the common
// finish panel always; once the screen runs it shows the ranked list of the match's players.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

class FinishPanelsSwitcher : public platform::Component {
 public:
  platform::Ref<platform::GameObject> _finishPanelArenaStats;
  platform::Ref<platform::GameObject> _finishPanelCommon;

 protected:
  void Awake() override;
  void Start() override;
};
