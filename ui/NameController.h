#pragma once
// The overhead name tag of one player. Least form until the name tags are built: only the
// switch that shows every enemy's tag (set by a gun perk for a while after a kill).
#include "core/CoreReset.h"

class NameController {
 public:
  static inline bool AlwaysSeeEnemies = false;

  static void ResetForTests() { AlwaysSeeEnemies = false; }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
