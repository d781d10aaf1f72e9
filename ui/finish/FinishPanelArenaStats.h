#pragma once
// The arena's block on the finish screen. Least form until the finish screen is built: the
// record of the last arena match, written by the arena controller.
#include <cstdint>

class FinishPanelArenaStats {
 public:
  struct ArenaResults {
    static inline int32_t Waves = 0;
    static inline int32_t Kills = 0;
    static inline int32_t Points = 0;
    static void Clear() { Waves = Kills = Points = 0; }
  };
};
