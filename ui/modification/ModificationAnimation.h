#pragma once
// The level-up animation of the upgrade panel. It plays for `duration` seconds of game time:
// half-way the panel refreshes its current-level rows, at the end its next-level rows, then it
// tells the panel that it has finished.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class ModificationPanel;

class ModificationAnimation : public platform::Component {
 public:
  float duration = 1.0f;

  void SetRef(ModificationPanel* panel);
  void StartAnimation();
  bool Playing() const { return _playing; }
  void UpdateBaseInfo();
  void UpdateNextInfo();
  void AnimationFinish();

 protected:
  void Update() override;

 private:
  platform::Ref<ModificationPanel> _modificationPanel;
  bool _playing = false;
  bool _halfDone = false;
  float _elapsed = 0;
};
