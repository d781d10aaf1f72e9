#pragma once
// The player's party. Stand-in until parties are built: the player is always solo.
#include <string>
#include <vector>

#include "core/ServiceCallLog.h"
#include "core/Singleton.h"
#include "social/GroupMember.h"

class GroupController : public Singleton<GroupController> {
 public:
  std::string myUserId;

  GroupMember::State GetState(const std::string& userId) const;
  GroupMember::State GetMyState() const { return GetState(myUserId); }
  void StartGame();
  std::vector<std::string> GetIdsForPhoton() const;  // the other members' user ids
  int GetHighestPlayerLevel() const;  // the own level when solo
  int GetStrongestPlayerRating() const;  // the own rating when solo
  std::string GetLeaderID() const;  // "" when solo
  std::vector<std::string> GetMembersList() const;  // user ids, leader included
  // Tells every other member that the leader goes to the garage; recorded until parties exist.
  void LeaderGoesGarage() { ServiceCallLog::Record("GroupController.LeaderGoesGarage"); }
  // Tells every other member that this player left the party; recorded until parties exist.
  // Tells the party this player's new name; recorded until parties exist (a solo player skips it).
  void UpdateMeInGroup() { ServiceCallLog::Record("GroupController.UpdateMeInGroup"); }
  void RemoveMyselfForAllClients() { ServiceCallLog::Record("GroupController.RemoveMyselfForAllClients"); }

  // The chat protocol's party messages; least forms until parties are built (the player stays
  // solo, so nothing but the record changes).
  std::vector<std::string> sendedInvites;  // user ids invited, no answer yet
  void DropGroup() { ServiceCallLog::Record("GroupController.DropGroup"); }
  void CheckGroupState() { ServiceCallLog::Record("GroupController.CheckGroupState"); }
  void ProceedInvite(const std::string& sender, const std::string& party) {
    ServiceCallLog::Record("GroupController.ProceedInvite", sender, party);
  }
  bool CanJoinUs(const std::string& /*userId*/) const { return false; }
  void AddOrReplace(const std::string& sender, const std::string& member) {
    ServiceCallLog::Record("GroupController.AddOrReplace", sender, member);
  }
  void RemoveMemberLocally(const std::string& userId) {
    ServiceCallLog::Record("GroupController.RemoveMemberLocally", userId);
  }
  void UpdateGroup(const std::string& sender, const std::string& party) {
    ServiceCallLog::Record("GroupController.UpdateGroup", sender, party);
  }
  // The party view's search for the leader's room after the leader started a match.
  void StartFindingLeader(int gameMode) { ServiceCallLog::Record("GroupController.StartFindingLeader", gameMode); }
  void RaiseGroupUpdated() { ServiceCallLog::Record("GroupController.onGroupUpdated"); }

  // The own level until the profile is built; read by GetHighestPlayerLevel.
  int ownLevel = 1;
};
