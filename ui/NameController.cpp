/*
 * Decides every frame whether a name plate is active, from the mode, the target's team and the own
 * aim ray. Init must bind the target first, because Update destroys the tag's object as soon as
 * targetGO is empty.
 */
#include "ui/NameController.h"

#include "core/GlobalVariables.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTeam.h"
#include "ui/hud/UIFollowTargetNamePlate.h"

void NameController::Init(platform::GameObject& target) {
  followTarget = platform::Ref<UIFollowTargetNamePlate>(GetComponent<UIFollowTargetNamePlate>());
  targetGO = platform::Ref<platform::GameObject>(&target);
  playerTeam = platform::Ref<PlayerTeam>(target.GetComponent<PlayerTeam>());
  if (playerTeam) currentTeam = playerTeam->GetTeam();
}

bool NameController::AimRestsOnTarget() const {
  PlayerManager_2* mine = GlobalVariables::myPlayerManager();
  platform::GameObject* hit = mine ? mine->raycastGO.Get() : nullptr;
  // The ray may hit a child object, so the root of the hit is compared; the target must itself be
  // a root to match.
  return hit && &hit->GetTransform().Root() == &targetGO->GetTransform();
}

void NameController::Update() {
  if (!targetGO) {
    platform::Object::Destroy(&GetGameObject());
    return;
  }
  if (!GlobalVariables::myPlayerManager() || !followTarget) return;
  if (playerTeam) {
    followTarget->isDead = playerTeam->GetIsDead();
    currentTeam = playerTeam->GetTeam();
  }
  // Tested before team mode, so here team membership reveals nobody. In neither mode isActive
  // keeps its last value.
  if (ModeController::isDeathMode) {
    followTarget->isActive = AimRestsOnTarget() || AlwaysSeeEnemies;
  } else if (ModeController::isTeamMode) {
    followTarget->isActive = currentTeam == GlobalVariables::myTeam || AimRestsOnTarget() || AlwaysSeeEnemies;
  }
}
