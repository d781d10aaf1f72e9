#pragma once
// The flight road of a battle-royale match on this client: the UFO ride along the plan's
// line (the HUD panel's jump button leaves it), the free-fall control (turn animation and
// forward speed by the camera's pitch), the landing checks, and the end of the match for everybody ("BRDisconected").
// One per battle-royale scene, on an object with a scene network view.
#include <utility>

#include <glm/vec3.hpp>

#include "platform/object/Ref.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class GameObject;
struct RaycastHit;
}  // namespace platform
class PlayerManager_2;

class BattleRoyaleScene : public platform::NetworkBehaviour {
 public:
  static constexpr const char* WARM_UP_SPAWNS = "RespawnWarmUp";
  static constexpr const char* START_SPAWNS = "RespawnStart";
  static constexpr const char* START_WEAPON = "BR_Weapon_82";
  static constexpr float heightUfo = 450.0f;
  static constexpr float flySpeedBonus = 10.0f;
  static constexpr float ProximityOpen = 100.0f;   // the flier opens by itself this close to the ground
  static constexpr float LandingRadius = 0.6f;
  static constexpr float LandingReach = 10.0f;
  static constexpr float DisconnectSeconds = 5.0f;
  static constexpr float DeadAvatarSeconds = 5.0f;
  static constexpr float DropOffset = 0.7f;            // the drops lie this far along +x / -x
  static constexpr int RESOURCE_PICKUP_ELEMENT = 59;   // the scene-object element of a resource bundle

  // The UFO of the scene: it flies the plan's line in its time, the player inside.
  struct Ufo {
    platform::Ref<platform::GameObject> ufoTransform;
    platform::Ref<platform::GameObject> orbitCamera;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float duration = 30.0f;
    float elapsed = 0.0f;
    bool playing = false;
  };

  Ufo ufo;
  bool land = false;
  float _curAnimDirection = 0.5f;
  float _curViewDirection = 0.0f;

  static inline platform::Ref<BattleRoyaleScene> instance;

  void StartUfo();
  void EndUfo();
  bool CheckLandUnderUFO() const;
  bool CheckEndMapInUFO() const;
  void CheckPlayerLanding();
  void EndThisMatch();
  // The own final death after a rebirth: the gun in hand and the resources stay on the ground.
  void DeathPlayer();
  void BRDisconected();
  // The crafting hint: three story messages, each after the previous one was skipped or ran out.
  void StartTutorial();
  static constexpr float HintSeconds = 12.0f;
  // The UFO line through the map's centre at the UFO's height, both ends outside the map.
  static std::pair<glm::vec3, glm::vec3> SetupUfoPoints();
  // A hit on a damage zone: the water around the map, not ground to stand on.
  static bool HitsDamageZone(const platform::RaycastHit& hit);
  // In the UFO the avatar neither collides nor walks or falls.
  static void SetAvatarCollider(PlayerManager_2& avatar, bool on);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task CraftHint();
  platform::Task CheckLanding();
  platform::Task CheckProximityLand();
  platform::Task DisconnectCoroutine();
  platform::Task RemoveAvatarLater(platform::Ref<platform::GameObject> avatar);
  void FlyControl();
};
