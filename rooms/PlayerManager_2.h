#pragma once
// The networked avatar of one player, at the root of every avatar in a match scene. Every
// client of the room holds one copy of each player's avatar: the own one (this program's
// player; offline every avatar is own) drives itself from the input and writes the state
// stream; remote copies read the stream and smooth toward it. Remote calls arrive by name
// through one dispatch table (PlayerManager_2Calls.cpp); damage is applied by the victim's
// own client alone, which announces the death; the killer's client credits the kill.
// The live avatars are listed (All, Mine) for code that scans players. An avatar owned by
// another client in this process (tests, simulations) is driven by that client alone.
// Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/ServiceCallLog.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/render/Camera.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "rooms/AvatarState.h"
#include "rooms/PlayerSuit.h"
#include "rooms/SoundEffectsOnPlayer.h"

// Combat parts of the avatar, named here and used in the .cpp files.
class AutoAimGetter;
struct RemoteCallRule;
namespace DamageEffects {
class DamageEffectsController;
}
class DeadController;
class Weapon;

class PlayerManager_2 : public platform::NetworkBehaviour, public platform::RealtimeCallbacks {
 public:
  // The avatar's view of the walking motor: what it asks for (direction, jump, speed
  // limits) and whether it stands. The platform motor under `body`, when there is one,
  // takes the requests every physics step.
  struct WalkingMotor {
    glm::vec3 inputMoveDirection{0.0f};
    bool inputJump = false;
    bool grounded = true;
    float maxForwardSpeed = 6.0f;
    float maxSidewaysSpeed = 6.0f;
    float maxBackwardsSpeed = 6.0f;
    platform::Ref<platform::CharacterMotor> body;
  };
  // The collision capsule: its ground test mirrors the platform capsule under `body`.
  struct CharacterCapsule {
    bool isGrounded = true;
    platform::Ref<platform::CharacterController> body;
  };

  static inline bool canSwitchCameras = true;
  static constexpr float GOD_DURATION_TEAM_MODE = 5.0f;
  static constexpr float GOD_DURATION_DEATHMATCH_MODE = 3.0f;
  static constexpr float FOV_NORMAL = 85.0f;
  static constexpr const char* FuncNameGetDamage = "GetDamage";
  // Where a remote avatar waits until its owner places it.
  static constexpr glm::vec3 ParkedPosition{0.0f, -1000.0f, 0.0f};
  // Farther than this from its received position a remote copy jumps there.
  static constexpr float SnapDistance = 30.0f;
  static constexpr int LayerOwnBody = 18;
  static constexpr int LayerRagdoll = 21;
  static constexpr int LayerOwnCapsule = 24;

  // --- references set by the template ---
  platform::Ref<PlayerSuit> playerSuit;
  platform::Ref<platform::Transform> container;
  platform::Ref<platform::Camera> cam_fps;
  platform::Ref<platform::Camera> cam_tps;
  platform::Ref<platform::GameObject> playerShield;
  WalkingMotor motor;
  CharacterCapsule controller;
  platform::Ref<DeadController> deadController;
  platform::Ref<DamageEffects::DamageEffectsController> damageEffects;
  std::vector<std::string> steps;  // footstep clips
  std::vector<platform::Ref<AutoAimGetter>> getters;  // body parts that follow the look rig

  // --- remote copy's interpolation ---
  glm::vec3 realPosition{0.0f};
  glm::quat realRotation{1, 0, 0, 0};
  glm::quat rotationAtLastPacket{1, 0, 0, 0};
  glm::quat realHeadRotation{1, 0, 0, 0};
  glm::quat rotationHeadAtLastPacket{1, 0, 0, 0};
  double currentTime = 0.0;
  double currentPacketTime = 0.0;
  double lastPacketTime = 0.0;
  double timeToReachGoal = 0.0;
  glm::vec2 syncAnimVector{0.0f};

  // --- own state ---
  glm::vec3 lastPosition{0.0f};
  glm::vec3 origin_cam_fps{0.0f};
  glm::vec3 origin_r{0.0f};
  glm::vec3 origin_l{0.0f};
  float speedForStepsSound = 0.0f;
  platform::TaskHandle _deathTask;
  platform::Ref<SoundEffectsOnPlayer> soundEffectsOnPlayer;
  bool finished = false;
  int32_t lastStepSound = 0;
  int stepsPlayed = 0;
  float path = 0.0f;
  float lastStepPath = 0.0f;
  bool _isNoDamage = false;
  bool _isNoAmmo = false;
  bool dead = false;
  platform::Ref<Weapon> currWeapon;  // the armed weapon, or none
  std::string currWeaponName;        // the armed weapon's item name
  int currWeaponLevel = 0;
  int camera_mode = 1;  // 1 first person, 2 third person
  platform::Ref<platform::GameObject> raycastGO;
  bool isShoot = false;
  float raycastDistance = 300.0f;  // how far the view centre's hit is; 300 when nothing is hit
  bool emotionEnabled = false;
  int emotionCameraMode = 1;  // the camera mode an emote will give back
  bool headRotationDisabled = false;
  platform::Ref<platform::GameObject> nickNameGO;
  bool isRagdollsInitial = false;
  std::map<platform::Transform*, std::pair<platform::Ref<platform::Transform>, glm::vec3>> ragdollsInitialAngles;
  std::map<platform::GameObject*, std::pair<platform::Ref<platform::GameObject>, int>> ragdollsInitialLayers;
  bool _moveAnalyticsDone = false;
  // The set names a remote copy wears (head, body, arms, legs), as its owner last sent them
  // and the armor catalog allows; a suit model put on later wears them too.
  std::vector<std::string> wornArmor;
  std::string lastDeathAnimation;

  // --- suit parts ---
  platform::Transform* wpn_right() const;
  platform::Transform* rotator_head() const;
  platform::Transform* rotator_hand_r_fps() const;
  platform::Transform* rotator_hand_l_fps() const;
  platform::Transform* rotator_hand_r_tps() const;
  platform::Transform* rotator_hand_l_tps() const;
  platform::Transform* rotator_body() const;
  platform::GameObject* Player_Root() const;
  platform::Animator* anim() const;
  void SetAnim(platform::Animator* animator);

  // The program's own player's avatar (offline: every avatar).
  bool IsMine() const;
  bool IsNoAmmo() const;
  void SetIsNoAmmo(bool noAmmo) { _isNoAmmo = noAmmo; }
  glm::vec3 ViewDirection() const;
  // The owner's actor number (0 offline).
  int ActorNumber() const;

  // Every live avatar, and the own one (null when there is none).
  static std::vector<PlayerManager_2*> All();
  static PlayerManager_2* Mine();

  // --- life cycle and movement ---
  void SwitchCameras(int mode);
  void SetMoveDirection(const glm::vec3& direction);
  void SetAnimations(const glm::vec3& direction);
  void SetActiveRagdolls(bool on);
  void CollidersActive(bool on);
  platform::Task CreateName();

  // --- remote calls and damage ---
  void GetDamage(float damage, int attacker, const std::string& weapon);
  void ApplyDamage(float damage);
  void Death(const std::string& killerNick, const platform::PlayerPtr& victim, const std::string& weapon,
             const glm::vec3& push);
  void Rebirth(bool firstTime);
  platform::Task TempGodMode(float delay);
  platform::Task DeathTimer(platform::Ref<platform::GameObject> killer);
  void StopDeathTimer();
  void Finish();
  void Jump();
  void TryScope();
  void Disarm();
  void CreateWeaponRPC(const std::string& weaponName, int level);
  // Arms the own avatar at its start with the weapon it last chose (or the loadout's first).
  void ArmStartWeapon();
  void Reloading();
  void WearClones(const std::string& head, const std::string& body, const std::string& arms, const std::string& legs);
  void CorrectPosition(const glm::vec3& position, const glm::vec3& eulerAngles);
  void EndWarmUp(const platform::MessageInfo& info);

  // The stream's values of this avatar now, and a received update applied to the copy.
  AvatarState WriteState() const;
  void ReadState(const AvatarState& state, double sentTime);
  // One frame of the receiver's smoothing by `deltaTime` seconds.
  void Smooth(float deltaTime);

  // A footstep clip index other than `last` (0 for a list of one).
  static int PickStepClip(int count, int last);

  // Networked in a room (not offline): calls and player properties travel.
  bool Networked() const;
  // Sends a call when this avatar is networked; offline nothing travels.
  void Send(const char* method, platform::CallTarget target, platform::RealtimeArgs args = {});

  // The callback of a player joining the room.
  void OnPlayerEnteredRoom(const platform::PlayerPtr& player) override;

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnSerializeView(platform::StateStream& stream, const platform::MessageInfo& info) override;
  // The avatar's remote calls and who may send each, for the rooms module's list.
  static std::vector<RemoteCallRule> CallRules();

 private:
  void RegisterCalls();
  void SetGettersOn(bool on);
  void Classify();
  void StartForeign();
  void StartOwn();
  void StartRemote();
  void OwnFrame();
  void ViewRay();
  void Footsteps(float stepSeconds);
  void OwnDeath(const std::string& weapon, int attacker);
  void RemoteKillCredit(const std::string& killerNick, const platform::PlayerPtr& victim, const std::string& weapon);
  void OnStringMessage(const std::string& message);
  void SyncMotor();
  platform::Task JumpTask();
  void SendTo(const char* method, const platform::PlayerPtr& player, platform::RealtimeArgs args = {});

  bool isRemote_ = false;  // a copy of another client's avatar
  bool isMine_ = true;     // this program's player's avatar
  bool subscribed_ = false;
  bool noSpawnWarned_ = false;
  platform::TaskHandle jumpTask_;
  platform::TaskHandle godTask_;
};
