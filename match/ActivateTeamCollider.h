#pragma once
// A team's barrier on a map: in online team modes it is open and invisible to its own team
// and a visible wall to everybody else; offline, and in modes without teams, it is off.
#include "platform/object/Component.h"

class ActivateTeamCollider : public platform::Component {
 public:
  enum class Team { Blue = 0, Red = 1 };

  Team colliderTeam = Team::Blue;

  // Renderers and colliders on exactly when the own "Team" is not the barrier's team.
  void Apply();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetAll(bool on);
  bool listening_ = false;
};
