#pragma once
// The one-shot sound tracks.

class Sound {
 public:
  enum class Track { ButtonClick = 0, Coins = 3, Fanfares = 4, Hit = 5 };
};
