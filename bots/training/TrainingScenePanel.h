#pragma once
// The training scene's own interface: the wake button, the skip button with its
// confirmation, the look-around hint and the white full-screen fader. Main thread only.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UITweener;
}

namespace Training {

class TrainingScenePanel : public platform::Component {
 public:
  static constexpr const char* WakeButtonName = "ButtonWake";
  static constexpr const char* SkipButtonName = "ButtonSkip";
  static constexpr const char* DisableSkipKey = "DisableSkipTutorialButton";

  static inline platform::Ref<TrainingScenePanel> instance;

  platform::Ref<platform::GameObject> buttonWake;
  platform::Ref<platform::GameObject> buttonSkip;
  platform::Ref<platform::GameObject> lessonLook;
  platform::Ref<platform::GameObject> whiteFader;
  platform::Ref<platform::GameObject> panelSkip;
  platform::Ref<platform::GameObject> HintMove;
  platform::Ref<platform::UITweener> whiteFaderTweener;

  // The wake button: the cat wakes and the wake sequence starts.
  void WakeMe();
  // The skip button: asks, and on yes ends the training at once.
  void OnSwitchSkip();
  // Fades to white.
  void WhiteFaderActive();

  static void ResetForTests() { instance = nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Training
