#pragma once
// Nicknames for players who have none yet and for the bots a match adds: a capitalised first
// word, a second word and a number from 0 to 999 ("Frostglider7"). Nothing here makes them
// unique; the room does. Draws from the game-wide random source.
#include <cstddef>
#include <string>

class PlayerNameGenerator {
 public:
  // The games service's display name when the player is signed in there, else RandomName().
  static std::string GetName();
  static std::string RandomName();
  // "玩家" followed by a number from 0 to 998.
  static std::string RandomChineseName();

  static size_t FirstWordCount();
  static size_t SecondWordCount();
};
