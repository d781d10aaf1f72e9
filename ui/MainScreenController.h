#pragma once
// The garage's main screen: its main group and its build group (one shown at a time, the
// currency bar only with the main one), the news badge and the developer console button.
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class PanelUserCurrency;

class MainScreenController : public platform::Component {
 public:
  enum class State : int32_t { MAIN = 0, BUILD = 1 };
  static constexpr int DevConsoleSceneIndex = 3;

  platform::Ref<platform::GameObject> _newsNotification;  // carries a label
  std::vector<platform::Ref<platform::GameObject>> _main;
  std::vector<platform::Ref<platform::GameObject>> _building;
  platform::Ref<platform::GameObject> _buttonDevConsole;
  platform::Ref<PanelUserCurrency> _currencyPanel;
  State _state = State::MAIN;

  // The garage screen of the current garage scene, or null.
  static MainScreenController* Instance() { return instance.Get(); }
  // The build screens switch back and forth through these; nothing without a garage screen.
  static void SwitchToGarage();
  static void SwitchToCraft();

  void UpdateNewsNotifications();
  void OnBattleChest();
  void OnDevConsole();
  void OnMain();
  void ToGarage();
  void ToCraft();
  static void SetGroupActive(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active);

 protected:
  void Start() override;

 private:
  void SetCurrencyShown(bool shown);

  static inline platform::Ref<MainScreenController> instance;
};
