#pragma once
// The one-shot sound tracks.

class Sound {
 public:
  enum class Track { Win = 1, Lose = 2, Coins = 3 };
};
