#pragma once
// The one-shot sound tracks.

class Sound {
 public:
  enum class Track { Coins = 3 };
};
