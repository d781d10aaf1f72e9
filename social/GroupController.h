#pragma once
// The player's party: up to three players who go into matches together. There is no party
// server: every member's client keeps the party (user id -> member) and the clients keep each
// other up to date with private chat messages (ChatController). The player is solo, the
// party's leader (from the first invite sent) or a member (from an accepted invite); the
// leader picks the match and the members follow it into the same room (GroupUI's leader
// search). Messages from other clients act only from the sender their rule needs. Main thread
// only; the party lives in memory only, a restart begins solo.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "rooms/GameMode.h"
#include "social/GroupMember.h"

class GroupController : public Singleton<GroupController> {
 public:
  static constexpr size_t MAX_GROUP_COUNT = 3;
  static constexpr int MIN_LEVEL_FOR_GROUP = 1;
  static constexpr float WAIT_GROUP_INVITE = 10.0f;  // seconds an invite (and its question) lasts
  static constexpr int DONT_GROUP_HOURS = 12;
  static constexpr const char* PREFS_DONT_GROUP = "DontGroup_";

  // Raised whenever the party changes (the party view, the friends list and the role-bound
  // controls listen).
  static inline Event<GroupController> onGroupUpdated{EventStart::EmptyHandler};

  // The server user id as decimal text (read when first asked for after sign-in).
  mutable std::string myUserId;
  const std::string& MyUserId() const;
  std::vector<std::string> sendedInvites;  // user ids invited by this player, no answer yet
  GameMode LeaderGameMode = GameMode::None;  // the mode a member follows the leader into
  // A level below which the player's own level is not reported (the main job's scripted
  // player raises it to a mode's minimum); 0: the profile's level as it stands.
  int levelFloor = 0;
  int OwnLevel() const;

  // --- state ---
  GroupMember::State GetState(const std::string& userId) const;
  GroupMember::State GetMyState() const { return GetState(MyUserId()); }
  bool InGroup() const { return !members.empty(); }
  const GroupMembers& Members() const { return members; }
  std::vector<GroupMember> GetMembersList() const;
  std::string GetSerializedGroup() const { return GroupJson::Write(members); }
  static GroupMembers GetDeserializedGroup(const std::string& text) { return GroupJson::Read(text); }
  bool CanJoinUs(const std::string& userId) const;
  bool CanSendInvite(const std::string& userId) const;
  std::string GetLeaderID() const;  // "" when solo or leaderless
  std::vector<std::string> GetIdsForPhoton() const;  // the other members' user ids
  int GetHighestPlayerLevel() const;  // the own level when solo
  int GetStrongestPlayerRating() const;  // asked in a party only
  const GroupMember* Find(const std::string& userId) const;

  // --- acts ---
  void SendInviteToGroup(const std::string& userId);
  void ProceedInvite(const std::string& leaderId, const std::string& party);
  void AcceptInvite();
  void DeclineInvite();
  void DeclineInviteOnDay();
  void CreateNewGroup();
  GroupMember GetMeAsGroupMember() const;
  void UpdateMeInGroup(bool skipIfSolo);
  void AddOrReplace(const std::string& userId, const GroupMember& member);
  void RemoveMemberLocally(const std::string& userId);
  void RemoveGroupMemberForAllClients(const std::string& userId);
  void RemoveMyselfForAllClients();
  void DropGroup();
  void LeaderGoesGarage();
  void CheckGroupState();
  void UpdateGroup(const std::string& fromUserId, const std::string& party);
  // The leader's join or creation of a room: the members start looking for it.
  void StartGame(GameMode mode);

  // --- the chat's party messages, each checked against its sender ---
  void OnAcceptGroup(const std::string& sender, const std::string& memberJson);
  void OnDeleteGroupMember(const std::string& sender, const std::string& userId);
  void OnDeclineGroup(const std::string& sender);
  // True when the sender is this party's leader (the party messages only a leader may send).
  bool FromLeader(const std::string& sender) const;

  // A member's search for the leader's room was asked for (GroupUI runs it).
  void RaiseGroupUpdated() { onGroupUpdated.Invoke(); }

  static void ResetForTests();

 private:
  friend class Singleton<GroupController>;
  GroupController();


  void SendToMembers(int type, const std::string& text, bool includeMe) const;
  bool RefusedInviter(const std::string& inviterId);

  GroupMembers members;
  std::string lastInviteParty;
  std::string lastInviterId;
  // When a leader last told a non-member that it is not in the party: that answer is given
  // once a while, so two clients that each hold themselves leader cannot answer each other
  // without end.
  std::map<std::string, std::chrono::steady_clock::time_point> refusedUpdates;
};
