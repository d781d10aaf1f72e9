#pragma once
// A member of the player's party.

class GroupMember {
 public:
  enum class State { SOLO = 0, GROUP_LEADER = 1, GROUP_MEMBER = 2 };
};
