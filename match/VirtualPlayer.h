#pragma once
// The per-match record of one player or bot: who it is and which team it plays for.
#include <string>

class VirtualPlayer {
 public:
  int Id = 0;  // the actor number of a realtime player; bots have their own ids
  std::string Name;
  int Team = 0;
};
