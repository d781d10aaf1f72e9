#pragma once
// The mode choice of the garage: the player picks a mode and a map entry, then either starts
// matchmaking (the battle button, after the before-match interstitial when one is due) or
// goes on to the room list of that mode. The mode picked last stays in selectedMode for the
// room list's filter. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "rooms/GameMode.h"
#include "ui/battle/ChoiceModeHub.h"
#include "ui/RadioGroupObject.h"
#include "ui/menu/MenuBase.h"

namespace UI::BattleMode {

class ModeSelectPanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_Mode_Select";
  static constexpr const char* ModesName = "Modes";
  static constexpr const char* MapsName = "Maps";
  static constexpr const char* BattleButton = "ButtonBattle";
  static constexpr const char* RoomsButton = "ButtonRooms";
  static constexpr const char* MAP_PREFIX = "3/";
  static constexpr const char* RANDOM = "Random";
  static constexpr const char* RANDOM_CUSTOM = "RandomCustom";
  static constexpr const char* MY_CUSTOM_MAP = "Builder";

  // The mode chosen last in this panel; Test (0) until one is chosen.
  static inline GameMode selectedMode = GameMode::Test;

  platform::Ref<RadioGroupObject> _mode;
  platform::Ref<RadioGroupObject> _map;
  platform::Ref<platform::UILabel> _modeDescriptionLabel;
  platform::Ref<platform::GameObject> _gridMaps;
  // One tile per mode button; the selected one shows its room-list button and description.
  std::vector<platform::Ref<Scripts::UI::BattleMode::ChoiceModeHub>> _modeTiles;
  std::map<int, std::string> _modeLocalization{{4, "0330"}, {5, "0331"}, {6, "0889"}, {0, "1083"}};

  MenuType Type() const override { return MenuType::ModeSelect; }

  // The panel's resource: mode tiles (team battle, deathmatch, capture point, team battle
  // selected by default), each with its own room-list button (RoomsButton below the tile),
  // the map entries of the table below and the battle button.
  static void BuildResource(platform::GameObject& root);

  void SetModeDescription(int modeID);
  void OnBattle();
  void OnRooms();
  int GetMode();
  // Matchmaking for a map entry: "Random", "RandomCustom", "Builder" or a map key.
  static void PhotonSwitcher(const std::string& mapMode);

  static void ResetForTests() { selectedMode = GameMode::Test; }

 private:
  void ShowModeTile(Scripts::UI::BattleMode::ChoiceModeHub* tile);
  platform::Task ResetMapScroll();
};

}  // namespace UI::BattleMode
