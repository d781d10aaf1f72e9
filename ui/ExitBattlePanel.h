#pragma once
// Leaving a running match: the confirmation panel (a party member is asked "1180" instead:
// leaving the battle leaves the party) and the static road out that every way out of a match
// takes (this panel, the finish screens, the story finish, the party leader's call).
#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

class ExitBattlePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_Exit_Battle";
  static constexpr const char* QuitButton = "ButtonQuit";
  static constexpr const char* StayButton = "ButtonStay";

  platform::Ref<platform::GameObject> _mainWindow;

  MenuType Type() const override { return MenuType::ExitBattle; }

  static void BuildResource(platform::GameObject& root);

  // The quit button: straight out, or first the reminder of the reward video when one is due.
  void OnQuitBattle();
  void QuitBattleAccepted();
  static void ExitGroupAndBattle();
  // Unpauses, settles a rated battle still running as a loss, saves the consumables, resets
  // the mode, raises the abandon notice, disconnects from the room service and loads the
  // garage: at once after a deathmatch, else after the after-match interstitial when one is due.
  static void ExitBattle();
  static void Quit();

 protected:
  void OnShow() override;
};
