#pragma once
// The friends panel: the received invites, then the online friends, then the offline ones,
// each group sorted by name and each section foldable; the headers count their rows, folded or
// not. The table is rebuilt whenever the list or a friend's online state changes. Also holds
// the news tab (SocialPanel).
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/UILabel.h"
#include "ui/FriendSlot.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
}

class FriendsPanel : public MenuBase {
 public:
  static constexpr const char* TableName = "Table";
  // Row name prefixes: they keep the table's order by name the same as by creation.
  static constexpr int InvitePrefix = 1001;
  static constexpr int OnlinePrefix = 2001;
  static constexpr int OfflinePrefix = 3001;

  static inline Event<FriendsPanel> OnClosed{EventStart::Empty};
  static void ResetForTests();

  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::Friends; }

  void SwitchInvites();
  void SwitchFriends();
  void Close() override;
  // Starts the table's fill again (a running fill stops).
  void FillTable();

  platform::Ref<platform::GameObject> _table;
  platform::Ref<platform::UILabel> _friendsCountLabel;
  platform::Ref<platform::UILabel> _inviteCountLabel;
  platform::Ref<platform::GameObject> _spriteArrowInvites;
  platform::Ref<platform::GameObject> _spriteArrowFriends;
  std::vector<platform::Ref<FriendSlot>> _spawnedSlots;
  bool _invitesOpened = true;
  bool _friendsOpened = true;

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  platform::Task Fill();
  void OnFriendStatusChanged(const std::string&, int) { FillTable(); }
  platform::TaskHandle fillTask;
  bool subscribed = false;
};
