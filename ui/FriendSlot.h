#pragma once
// One row of the friends panel: a received invite (accept, decline), or a friend (private
// chat, remove) with the online dot, the unread-messages dot and, while the party may invite
// them, the party button. A row follows its friend's online state, the cached private lines
// and the party; every live row is in All, so that a party invitation refreshes them all.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "server/library/account/FriendFat.h"

namespace platform {
class GameObject;
}

class FriendSlot : public platform::Component {
 public:
  // The opacity of an offline friend's row.
  static constexpr float OfflineAlpha = 0.8f;
  static inline std::vector<FriendSlot*> All;

  // A row with its widgets under `table`.
  static FriendSlot* Build(platform::GameObject& table, const std::string& name);

  void FillData(const Vantor::Common::Friends::FriendFat& player);

  void DeleteInvite();
  void AddToFriend();
  void StartPrivateChat();
  void RemoveFriend();
  void OnAddToGroupClick();

  const Vantor::Common::Friends::FriendFat& Player() const { return _player; }
  std::string UserId() const { return std::to_string(_player.Id); }

  platform::Ref<platform::UILabel> _nameLabel;
  platform::Ref<platform::UILabel> _levelLabel;
  platform::Ref<platform::GameObject> _onlineSprite;
  platform::Ref<platform::GameObject> _newMessages;
  std::vector<platform::Ref<platform::GameObject>> _inviteButtons;
  std::vector<platform::Ref<platform::GameObject>> _friendButtons;
  platform::Ref<platform::GameObject> _buttonAddToGroup;
  platform::Ref<platform::UIWidget> _myWidget;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyOnline(bool online);
  void CheckNewMessages();
  void OnFriendStatusChanged(const std::string& userId, int status);
  void OnGroupUpdated() { FillData(_player); }
  // The yes/no question with the friend's name in the highlight colour.
  void Ask(const char* key, std::function<void()> onYes) const;

  Vantor::Common::Friends::FriendFat _player;
};
