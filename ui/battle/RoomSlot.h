#pragma once
// One room of the room browser: level, name, map, players and the lock of a room with a
// password. Main thread only.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RoomInfo.h"
#include "platform/ui/UILabel.h"

namespace UI::Menu::SelectRoom {

class RoomSlot : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _level;
  platform::Ref<platform::UILabel> _roomName;
  platform::Ref<platform::UILabel> _mapName;
  platform::Ref<platform::UILabel> _players;
  platform::Ref<platform::GameObject> _lockObject;
  platform::RoomInfo Info;

  // A slot's widgets under `object` (the template the browser copies for each room).
  static RoomSlot* Build(platform::GameObject& object);
  void Init(const platform::RoomInfo& room);
};

}  // namespace UI::Menu::SelectRoom
