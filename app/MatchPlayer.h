#pragma once
// The main job's player in a match, after start-up has reached the garage: it asks the
// game's matchmaking for a room of the mode (PhotonController.JoinMap), as the garage's
// battle button does. The main process goes first, so that it makes the room; an opponent
// process first looks at the lobby's room list and asks only once a room of the mode is
// listed there, so that every process of a run ends up in the same room. In the match it
// walks toward the nearest enemy it sees (MatchWalker), fires at it when it is in front
// (MatchTrigger), takes the melee weapon close by and a health pack when hurt (MatchKit), and
// marks every avatar for the picture of the scene. Its state says how far it got; the run ends
// a match by it.
#include <map>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "app/MatchKit.h"
#include "app/MatchTrigger.h"
#include "app/MatchWalker.h"
#include "rooms/GameMode.h"

class MatchPlayer {
 public:
  enum class State { InGarage, WaitingForRoom, Joining, InRoom, Finished, NoRoom };

  // Without a room this long after asking for one (game time), the player gives up.
  static constexpr double kJoinTimeout = 90.0;
  // Frames in a row without matchmaking's overlay or a room after which it has given up.
  static constexpr int kGaveUpFrames = 30;

  MatchPlayer(GameMode mode, bool waitForListedRoom) : mode_(mode), waitForListedRoom_(waitForListedRoom) {}

  // A party member: the party's leader search joins the leader's room; the player only waits
  // for it.
  void Follow();
  // Once a frame, from the garage on (garageSettled: nothing left to answer there).
  void Frame(bool garageSettled);

  State CurrentState() const { return state_; }
  static const char* StateName(State state);
  GameMode Mode() const { return mode_; }
  // The room joined (empty before).
  const std::string& RoomName() const { return roomName_; }
  // Players in the room now (0 outside one).
  static int PlayersInRoom();
  const MatchWalker& Walker() const { return walker_; }
  const std::map<int, glm::vec3>& FirstSeen() const { return firstSeen_; }

 private:
  void AskForRoom();
  void SetState(State state);
  // Marks the avatars for the picture and notes where each was first seen standing.
  void WatchAvatars();

  GameMode mode_;
  bool waitForListedRoom_;
  // Deathmatch rooms are played on user-built maps.
  bool CustomMap() const { return mode_ == GameMode::Death_Match; }
  State state_ = State::InGarage;
  double askedAt_ = 0;
  int quietFrames_ = 0;
  std::string roomName_;
  MatchWalker walker_;
  MatchTrigger trigger_;
  MatchKit kit_;
  std::map<int, glm::vec3> firstSeen_;
};
