#pragma once
// The battle-royale screen of a finally dead player: his place, and 3 s later the end of his
// match (Win in place 1, else Lose). The countdown runs on the long-lived DateManager, so it
// ends the match even when the panel is hidden or missing.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
}

class ObserverPanel : public platform::Component {
 public:
  static constexpr int DelayBeforeObserve = 3;

  platform::UILabel* _labelResult = nullptr;  // set by the scene
  int _place = 0;

  // The place and the countdown.
  void ObserveRespawn(int place);
  // The place without a countdown (the rebirth offer shows it).
  void Rebirth(int place);
  // The scene's panel, or only the countdown when the scene has none.
  static void Show(int place);

  static platform::Ref<ObserverPanel> Instance() { return instance; }

 protected:
  void Awake() override { instance = platform::Ref<ObserverPanel>(this); }

 private:
  void ShowPlace(int place);
  static void StartCountdown(int place);

  static inline platform::Ref<ObserverPanel> instance;
};
