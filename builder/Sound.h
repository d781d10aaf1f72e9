#pragma once
// One entry of a sound player's list: a symbolic track and the clip that plays for it.
#include <memory>

#include "platform/audio/AudioClip.h"

struct Sound {
  enum class Track : int32_t {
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
  static constexpr int TrackCount = 12;

  Track AudioType = Track::ButtonClick;
  std::shared_ptr<const platform::AudioClip> Clip;
};
