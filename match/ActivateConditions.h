#pragma once
// Switches a map's objects, components and colliders on or off by platform and by mode, so
// that one scene serves every mode and platform. Evaluated when created and whenever enabled.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

class ActivateConditions : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> objectsToActive;
  std::vector<platform::Ref<platform::Component>> componentsToActive;
  std::vector<platform::Ref<platform::Collider>> collidersToActive;
  bool allPlatform = true;
  bool android = true;
  bool ios = true;
  bool standalone = true;
  bool webgl = true;
  bool webglMobile = true;
  bool allModes = false;
  bool isOnline = true;
  bool isOffline = true;
  bool isTeamMode = true;
  bool isTeamBattle = true;
  bool isDeathMode = true;
  bool isDeathMatch = true;
  bool isArena = true;
  bool isCapturePoint = true;
  bool isBattleRoyale = true;
  std::vector<int> diactivateModes;
  bool isActivePlatform = false;
  bool isActiveMode = false;
  bool deactivateSelfIfNoObjectsToActive = true;

  void Check();
  void Apply();

 protected:
  void OnEnable() override;
};
