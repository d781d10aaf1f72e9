#pragma once
// The live score table of the pause menu: the finish screen's player list over the running
// match's player records, with a friend column online and no deaths column in the arena and
// battle royale. Main thread only.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "ui/finish/FinishPanelPlayerBlock.h"
#include "ui/finish/FinishPanelPlayerList.h"

class PausePanelPlayerBlock : public FinishPanelPlayerBlock {
 public:
  platform::Ref<platform::GameObject> _widgetFriend;
  platform::Ref<platform::GameObject> _buttonFriend;
  std::string _currentUserId;
  std::string _currentUserName;

  // A row's widgets under `row`.
  static PausePanelPlayerBlock* Build(platform::GameObject& row);
  void SetField(int position, VirtualPlayer& player) override;
  // Opens the contact window for the row's player.
  void AddToFriend();
};

class PausePanelPlayerList : public FinishPanelPlayerList {
 public:
  std::vector<platform::Ref<platform::GameObject>> _friendsHeader;
  std::vector<platform::Ref<platform::GameObject>> _diesHeader;

  // The table's widgets under `object` (the pause menu's).
  static PausePanelPlayerList* Build(platform::GameObject& object);

  void SetInfo() override;
  std::vector<VirtualPlayer> GetPlayers() override;
  void AddPlayerBlock(VirtualPlayer player, int position, int mateBonus, platform::GameObject& parent) override;
  // Refreshes the table in place: the rows already there are reused in order, missing rows
  // added and surplus rows destroyed; players without a nickname are left out.
  void UpdatePlayers();
  void UpdatePlayerList(std::vector<VirtualPlayer> players, platform::GameObject& parent);
};
