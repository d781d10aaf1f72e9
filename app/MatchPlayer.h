#pragma once
// The main job's player in a match, after start-up has reached the garage: it enters the
// battle through the garage's panels (BattleEntryRoad): the mode choice starts matchmaking
// for the mode, or the quick-battle panel for battle royale. The main process goes first, so
// that it makes the room; an opponent process joins that room from the room list (battle
// royale, which the list never shows: it asks matchmaking once a room of the mode is in the
// lobby's list), so that every process of a run ends up in the same room. In the match it
// walks toward the nearest enemy it sees (MatchWalker), fires at it when it is in front
// (MatchTrigger), takes the melee weapon close by and a health pack when hurt (MatchKit), and
// marks every avatar for the picture of the scene. Its state says how far it got; the run ends
// a match by it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/BattleEntryRoad.h"
#include "app/MatchKit.h"
#include "app/MatchTrigger.h"
#include "app/MatchWalker.h"
#include "app/WaitClock.h"
#include "rooms/GameMode.h"

class MatchPlayer {
 public:
  enum class State { InGarage, WaitingForRoom, Entering, Joining, InRoom, Finished, NoRoom };

  // Without a room this long after asking for one (game time; unpaced, see WaitClock), the
  // player gives up.
  static constexpr double kJoinTimeout = 90.0;
  // Frames in a row without matchmaking's overlay or a room after which it has given up.
  static constexpr int kGaveUpFrames = 30;

  MatchPlayer(GameMode mode, bool waitForListedRoom) : mode_(mode), waitForListedRoom_(waitForListedRoom) {}

  // A party member: the party's leader search joins the leader's room; the player only waits
  // for it.
  void Follow();
  // Once a frame, from the garage on (garageSettled: nothing left to answer there).
  void Frame(bool garageSettled);

  // The run's frames are unpaced: the waits for a room count wall time too (WaitClock).
  bool unpaced = false;
  // Leave the match through the pause menu this many game seconds after it started.
  std::optional<double> leaveEarly;
  // The player pressed the exit panel's leave button.
  bool LeftEarly() const { return leaveStep_ >= 3; }

  State CurrentState() const { return state_; }
  static const char* StateName(State state);
  GameMode Mode() const { return mode_; }
  // The room joined (empty before).
  const std::string& RoomName() const { return roomName_; }
  // Players in the room now (0 outside one).
  static int PlayersInRoom();
  const MatchWalker& Walker() const { return walker_; }
  // Metres each actor's avatar walked as seen here: the path, without the jumps of a respawn.
  std::map<int, float> Walked() const;

 private:
  // Into the battle-entry panels (through the room list when byRoomList).
  void EnterBattle(bool byRoomList);
  void SetState(State state);
  // Marks the avatars for the picture and follows the path each walks.
  void WatchAvatars();
  // Pause button, the pause menu's exit, the exit panel's leave button: one press a frame.
  void LeaveThroughPause();

  GameMode mode_;
  bool waitForListedRoom_;
  // Deathmatch rooms are played on user-built maps.
  bool CustomMap() const { return mode_ == GameMode::Death_Match; }
  State state_ = State::InGarage;
  WaitClock asked_;
  bool WaitedTooLong() const { return asked_.Seconds(unpaced) > kJoinTimeout; }
  int quietFrames_ = 0;
  std::string roomName_;
  std::optional<BattleEntryRoad> entry_;
  double battleSince_ = -1;
  int leaveStep_ = 0;
  int leaveWaitLogged_ = -1;
  MatchWalker walker_;
  MatchTrigger trigger_;
  MatchKit kit_;
  struct Track {
    glm::vec3 last{};
    float walked = 0.0f;
  };
  std::map<int, Track> tracks_;
  // The avatars (instance ids) given their picture marker, or found with one.
  std::vector<int> lookedAtForMarker_;
};
