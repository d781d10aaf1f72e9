#pragma once
// When one overhead name tag shows. Every frame the plate follows its player's death, and
// shows for team mates in team modes, for whoever the own aim ray rests on, and for everyone
// while AlwaysSeeEnemies is on (a gun perk's reward); it goes away with its player.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}
class PlayerTeam;
class UIFollowTargetNamePlate;

class NameController : public platform::Component {
 public:
  static inline bool AlwaysSeeEnemies = false;

  platform::Ref<UIFollowTargetNamePlate> followTarget;
  platform::Ref<platform::GameObject> targetGO;
  platform::Ref<PlayerTeam> playerTeam;
  int currentTeam = 0;

  void Init(platform::GameObject& target);

  static void ResetForTests() { AlwaysSeeEnemies = false; }

 protected:
  void Update() override;

 private:
  bool AimRestsOnTarget() const;
};
