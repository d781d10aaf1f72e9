#pragma once
// The story mission's HUD: the rescue counters, the boss health bar in the boss fight and the
// collected cards. The story controller switches its state and shows the cards.
#include <array>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform

class HamsterInvasionPanel : public platform::Component {
 public:
  enum class State { OFF = 0, SAVE_PEOPLE = 1, BOSS_FIGHT = 2 };
  struct Star {
    bool activated = true;
    platform::Ref<platform::UISprite> sprite;
  };

  static inline HamsterInvasionPanel* instance = nullptr;

  std::vector<platform::Ref<platform::GameObject>> bossFightStuff;
  std::vector<platform::Ref<platform::GameObject>> cards;
  platform::Ref<platform::UISprite> bossHpBar;
  platform::Ref<platform::UILabel> txtSaved;
  platform::Ref<platform::UILabel> txtKidnapped;
  std::array<Star, 3> testStars;
  platform::Ref<platform::GameObject> devPanel;
  State state = State::SAVE_PEOPLE;
  float bossHpDefault = 0.0f;
  std::array<bool, 3> _activeStars{true, true, true};

  void SwitchState(State newState);
  void ActivateCard();
  // The developer panel's tools: only with the debug flag.
  void TestSwitchStar(int index);
  void TestSetComplete();
  void TestSetFail();

  static void ResetForTests() { instance = nullptr; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
