#pragma once
// Room creation: a room name (a drawn "Random Name N" to start with), a map of the mode (team
// battle unless capture point was chosen), a player limit from 4 to the map's maximum and an
// optional password, which goes to the room server only. Main thread only.
#include <string>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "rooms/GameMode.h"
#include "ui/RadioGroupObject.h"
#include "ui/menu/MenuBase.h"

class CreateGamePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_CreateRoom";
  static constexpr const char* DEFAULT_MAP = "1/RoduzUdoro";
  static constexpr const char* DEFAULT_MAP_CAPTURE_POINT = "1/Fort";
  static constexpr const char* PREFIX_REGULAR = "1/";
  static constexpr const char* PREFIX_CUSTOM = "2/";
  static constexpr const char* USERS_MAP = "Builder";
  static constexpr const char* randomName = "Random Name ";
  static constexpr const char* MapsName = "Maps";
  static constexpr const char* RoomNameInput = "InputRoomName";
  static constexpr const char* PasswordInput = "InputPassword";
  static constexpr const char* LimitBar = "PlayersLimitBar";
  static constexpr const char* CreateButton = "ButtonCreate";

  platform::Ref<RadioGroupObject> _map;
  platform::Ref<platform::GameObject> _gridMaps;
  platform::Ref<platform::UIInput> _roomName;
  platform::Ref<platform::UIInput> _roomPassword;
  platform::Ref<platform::UILabel> _playersLimitLabel;
  platform::Ref<platform::UISlider> _playersLimitBar;
  GameMode _currentMode = GameMode::Team_Battle;
  int _playerLimit = 0;
  int _maxCount = 0;

  MenuType Type() const override { return MenuType::CreateRoom; }

  static void BuildResource(platform::GameObject& root);

  void CreateMaps(GameMode mode);
  void CreateSlot(const std::string& key);
  void OnMapClick(RadioButtonMap* entry);
  void OnLimitBarChange();
  void OnCreateClick();

 protected:
  void OnShow() override;

 private:
  platform::Task ResetMapScroll();
};
