#pragma once
// The arena's block on the finish screen: waves, kills, points and the best points, which it
// raises (and submits to the leaderboard) when this match beat it.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
}

class FinishPanelArenaStats : public platform::Component {
 public:
  // The last arena match, written by the arena controller.
  struct ArenaResults {
    static inline int32_t Waves = 0;
    static inline int32_t Kills = 0;
    static inline int32_t Points = 0;
    static void Clear() { Waves = Kills = Points = 0; }
  };

  platform::Ref<platform::UILabel> _wavesComplete;
  platform::Ref<platform::UILabel> _enemiesKilled;
  platform::Ref<platform::UILabel> _pointsEarned;
  platform::Ref<platform::UILabel> _bestPointsEearned;

  void Close();

 protected:
  void Awake() override;
};
