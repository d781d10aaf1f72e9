#pragma once
// The match scene's list of everything aim assist can see, and, refreshed every 2 s and on
// every change of the list, the valid enemies among them in the same order. Both lists are
// emptied whenever the garage scene has loaded while it lives. Main thread only.
#include <vector>

#include "platform/object/GameObject.h"

class TargetableObject;

class TeamController : public platform::Component {
 public:
  static constexpr float timeToEnemyUpdate = 2.0f;

  static void AddTarget(TargetableObject* target);
  static void RemoveTarget(TargetableObject* target);
  static void RefreshEnemies();
  static const std::vector<TargetableObject*>& enemyTargets() { return enemies; }
  static const std::vector<TargetableObject*>& allTargets() { return targets; }

  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float timeScinceLastEnemyUpdate = timeToEnemyUpdate;
  int sceneLoadedListener = 0;

  static inline std::vector<TargetableObject*> targets;
  static inline std::vector<TargetableObject*> enemies;
};
