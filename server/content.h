#pragma once
// Shared names of content: the messages of the string bus (Events::BroadcastString), the
// legacy item catalogs, the marked points of a map scene, and the two date bounds.
#include "core/DateTime.h"

class content {
 public:
  content() = delete;

  static constexpr const char* Replay = "Replay";
  static constexpr const char* ChangeGender = "ChangeGender";
  static constexpr const char* Finish = "Finish";

  struct Catalogs {
    static constexpr const char* WEAPONS = "Weapons";
    static constexpr const char* CONSUMABLES = "Consumables";
    static constexpr const char* ARMORS = "Armors";
  };

  struct MapPoints {
    static constexpr const char* DefaultPoint = "Respawn";
    static constexpr const char* RedRespawnPoint = "Respawn_Red";
    static constexpr const char* BlueRespawnPoint = "Respawn_Blue";
    static constexpr const char* BonusPoint = "BonusPoint";
    static constexpr const char* CapturePoint = "CapturePoint";
  };

  static inline const DateTime maxDate{2100, 1, 1, 1, 1, 1};
  // Stands for a date that was never set.
  static inline const DateTime minDate{2000, 1, 1, 1, 1, 1};
};
