#pragma once
// The one-shot sound tracks.

class Sound {
 public:
  enum class Track {
    ButtonClick = 0,
    Win = 1,
    Lose = 2,
    Coins = 3,
    Fanfares = 4,
    Hit = 5,
    Timer = 6,
    Alert = 7,
    ChatMessage = 8,
    ChatInvite = 9,
    Health = 10,
    Ammo = 11,
  };
};
