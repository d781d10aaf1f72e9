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

  // The own level until the profile is built; read by GetHighestPlayerLevel.
  int ownLevel = 1;
};
