#pragma once
// The party in the garage: up to three figure slots side by side, each with the member's name
// over it; the leader's wears wings. It redraws whenever the party changes, lets the leader
// remove members and any member leave. It also runs a member's search for the leader's room
// once the leader has started a match: a task of the chat controller (it outlives the garage's
// panels) that connects to the room service when needed, waits for the lobby and asks where the
// leader is until the leader is in a room, then joins that room. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/realtime/RoomInfo.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "rooms/GameMode.h"
#include "social/GroupMember.h"

// The label over one figure: name, state (debug only), the remove button or the star, wings.
class GroupMemberUI : public platform::Component {
 public:
  platform::Ref<platform::UILabel> nameLabel;
  platform::Ref<platform::UILabel> stateLabel;
  platform::Ref<platform::GameObject> removeButton;
  platform::Ref<platform::GameObject> star;
  platform::Ref<platform::GameObject> wings;

  void Setup(const GroupMember& member);
};

class GroupUI : public platform::Component {
 public:
  struct PlayerBlock {
    platform::Ref<platform::GameObject> heroDummy;
    platform::Ref<GroupMemberUI> memberUi;
    std::string userId;
    std::string nickname;
  };

  static inline GroupUI* instance = nullptr;

  std::vector<PlayerBlock> blocks;  // three, one per member
  // Dresses a block's figure as the member (suit, armour, skin), or takes its armour off (no
  // member): set by the scene that builds the view, which owns the garage's characters.
  std::function<void(PlayerBlock& block, const GroupMember* member)> dressFigure;
  std::vector<GroupMember> currentGroup;  // the members last drawn

  void UpdateView();
  void OnMemberClick(size_t blockIndex);
  void AcceptDelete();
  // The figures shown, in order (the view's own read-out of who is drawn).
  std::vector<std::string> ShownNames() const;

  // A member's search for the leader's room, after the leader started a match of that mode.
  static void StartFindingLeader(GameMode gameMode);
  // The room service's answer to the friend search (reaches the chat controller).
  static void OnFriendsFound(const std::vector<platform::FriendInfo>& friends);

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static platform::Task FindLeader(GameMode gameMode);
  static void AskForLeader();

  size_t lastTapped = 0;
};
