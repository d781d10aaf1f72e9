#pragma once
// Whether the map is finished: every point placed up to its limit (5 red and 5 blue respawns,
// 1 capture point, 10 bonus points). The marks show what is missing.
#include "platform/object/Component.h"

class FinishBuildController : public platform::Component {
 public:
  static inline platform::Ref<FinishBuildController> instance;
  static inline bool mapFinished = false;

  platform::Ref<platform::GameObject> indicatorSpecial;
  platform::Ref<platform::GameObject> indicatorPoints;
  platform::Ref<platform::GameObject> indicatorBonuses;

  void UpdateData();
  // The same test on the count tables alone.
  static bool IsFinished();

 protected:
  void Awake() override { instance = platform::Ref<FinishBuildController>(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = {};
  }
};
