#include "social/GroupController.h"

#include "core/ServiceCallLog.h"
#include "match/RatingController.h"

GroupMember::State GroupController::GetState(const std::string&) const { return GroupMember::State::SOLO; }

void GroupController::StartGame() { ServiceCallLog::Record("GroupController.StartGame"); }

std::vector<std::string> GroupController::GetIdsForPhoton() const { return {}; }

int GroupController::GetHighestPlayerLevel() const { return ownLevel; }

int GroupController::GetStrongestPlayerRating() const { return RatingController::Instance().playerRating; }

std::string GroupController::GetLeaderID() const { return ""; }

std::vector<std::string> GroupController::GetMembersList() const { return {}; }
