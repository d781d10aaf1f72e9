/*
 * Gives each one-shot sound a fixed number by which it is requested.
 */
#pragma once
// The one-shot sound tracks.

class Sound {
 public:
  enum class Track { ButtonClick = 0, Win = 1, Lose = 2, Coins = 3, Fanfares = 4, Hit = 5, Ammo = 6, Alert = 7, Timer = 8, ChatMessage = 9, ChatInvite = 10 };
};
