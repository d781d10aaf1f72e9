#pragma once
// How the main job's player gets into a match from the garage, as a person would: it reads
// the screen (UI::Dump) and presses the garage's buttons and the battle-entry panels' ones,
// one press a frame. Team battle, deathmatch and capture point: the battle button, the mode,
// the map entry ("Random"; a built map for deathmatch) and the panel's battle button. Royale
// and the offline modes: the quick-battle panel's button of the mode. An opponent that joins
// the main player's room instead goes on from the mode to the room list, refreshes it until a
// room is listed and presses that room's slot.
#include <string>
#include <string_view>

#include "rooms/GameMode.h"

class BattleEntryRoad {
 public:
  enum class Result { Working, Asked, Failed };

  // byRoomList: join through the room list (modes the list shows only).
  BattleEntryRoad(GameMode mode, bool byRoomList);

  // One look at the screen, at most one press. Asked once the last press has asked
  // matchmaking for the match (or joined a listed room).
  Result Frame();
  // Whether the room list shows this mode (battle royale is never listed).
  static bool ListedMode(GameMode mode);
  // The path of the visible widget whose path ends with "/" + suffix; empty when none.
  static std::string OnScreen(std::string_view suffix);

 private:
  bool Press(std::string_view suffix, const std::string& action);

  GameMode mode_;
  bool byRoomList_;
  int step_ = 0;
  int framesOnStep_ = 0;
  double lastRefresh_ = 0;
};
