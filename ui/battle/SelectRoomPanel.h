#pragma once
// The room browser: the lobby's rooms of the mode chosen in the mode choice, filtered and
// ordered by rating distance, one slot each; a slot joins its room (after the password prompt
// for a room with a password), the random button joins a random open room without a password.
// Leaving the browser disconnects from the room service. Main thread only.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/realtime/RoomInfo.h"
#include "ui/battle/PasswordCheckPanel.h"
#include "ui/battle/RoomSlot.h"
#include "ui/menu/MenuBase.h"

namespace UI::Menu::SelectRoom {

class SelectRoomPanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_SelectRoom";
  static constexpr const char* GridName = "Rooms";
  // Slots are named this and their place in the list, from 1.
  static constexpr const char* SlotPrefix = "Room_";
  static constexpr const char* RefreshButton = "ButtonRefresh";
  static constexpr const char* RandomButton = "ButtonRandom";
  static constexpr const char* CreateButton = "ButtonCreate";

  platform::Ref<platform::GameObject> _roomsGrid;
  platform::Ref<PasswordCheckPanel> _passwordCheck;
  std::vector<platform::RoomInfo> _availableRooms;

  MenuType Type() const override { return MenuType::SelectRoom; }

  static void BuildResource(platform::GameObject& root);

  // The lobby's rooms that the browser lists, in the order it lists them.
  static std::vector<platform::RoomInfo> ListedRooms(const std::vector<platform::RoomInfo>& lobby);

  void OnRefresh();
  void UpdateRoomList();
  void OnRoomClick(RoomSlot* slot);
  void JoinRoom(const platform::RoomInfo& room, const std::string& password = "");
  void OnRandomClick();
  void Close() override;

 protected:
  void OnShow() override;
};

}  // namespace UI::Menu::SelectRoom
