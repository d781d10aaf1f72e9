#pragma once
// The actors of the story level's rescue missions and boss fight: the hostages that panic
// about, the friendly soldier who draws the drones' fire, the drones that carry hostages off
// and shoot, the boss's mothership and the rocket turrets that mission cards switch on. All of
// them run on the local device only, on the main thread. Hits reach the drones and the boss
// through their Hitted callbacks (the scene binds each one's damage receiver to it).
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

namespace StoryMode {

class SavePeople;

class Hostage : public platform::Component {
 public:
  enum class State { IDLE = 0, PANIC_RUN = 1, KIDNAPPED = 2 };
  enum class Type { MAN = 0, CAT = 1 };
  static constexpr float DISTANCE_TO_WAYPOINT = 1.5f;

  static inline std::vector<Hostage*> allInScene;

  Type type = Type::MAN;
  platform::Ref<platform::GameObject> waypointsParent;
  float speedRun = 2.0f;
  float speedRotate = 4.0f;
  State state = State::IDLE;
  std::vector<platform::Ref<platform::GameObject>> waypoints;
  platform::Ref<platform::GameObject> target;
  bool kidnapped = false;  // a drone holds it
  bool targeted = false;   // a drone has chosen it
  int actionsPlayed = 0;   // a saved cat's idle actions so far

  void SwitchState(State newState);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PickWaypoint();
  platform::Task CatActions();
};

class Soldier : public platform::Component {
 public:
  enum class State { WAKE = 0, ATTACK_TARGET = 1, GO_TO_NODE = 2, LOOK_AT_PLAYER = 3 };

  static inline std::vector<Soldier*> allInScene;

  platform::Ref<platform::GameObject> waypointsParent;
  platform::Ref<platform::GameObject> pointer;  // the aim point the arms follow
  float speedRun = 1.0f;
  float speedRotate = 4.0f;
  float shootDistance = 15.0f;
  float aimSpeed = 1.0f;
  State state = State::WAKE;
  std::vector<platform::Ref<platform::GameObject>> waypoints;
  std::vector<platform::Ref<platform::GameObject>> enemies;
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::GameObject> waypoint;
  float angleToTarget = 180.0f;
  float rapidDefault = 0.2f;
  float rapidCurrent = 0.0f;
  int ammoDefault = 20;
  int ammoCurrent = 20;
  bool reloading = false;
  int shotsFired = 0;

  // Nothing when there is no soldier.
  static void SwitchState(Soldier* soldier, State newState);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Aim();
  void Shoot();
  platform::Task Shot();
  platform::Task Reload();
  glm::vec3 _pointerRest{0.0f, 1.4f, 1.0f};
};

class Drone : public platform::Component {
 public:
  enum class State {
    IDLE = 0,
    SEARCH_TARGET = 1,
    MOVE_TO_HOSTAGE = 2,
    KIDNAP = 3,
    ATTACK_TARGET = 4,
    FLY_UP = 5,
    FLY_OUT = 6,
    FLY_IN = 7
  };
  enum class TargetType { SOLDIER = 0, PLAYER = 1, TURRET = 2, HOSTAGE = 3 };
  // The template the boss creates its drones from.
  static constexpr const char* DroneTemplate = "StoryMode/Drone";
  // A hit this strong is a forced destruction, never counted as a kill.
  static constexpr float ForcedDestruction = 10000.0f;
  // The pooled blast of a drone shot down.
  static constexpr const char* ExplosionPath = "Explosions/ExplosionGrenade";

  static inline std::vector<Drone*> allInScene;

  int group = 0;
  platform::Ref<platform::GameObject> spaceShip;
  platform::Ref<platform::GameObject> kidnapToBase;
  platform::Ref<platform::GameObject> shield;
  platform::Ref<platform::GameObject> gunFlares;
  platform::Ref<platform::GameObject> target;
  TargetType targetType = TargetType::SOLDIER;
  State state = State::IDLE;
  float heightOnStart = 5.0f;
  float hp = 70.0f;
  float flySpeedVer = 4.0f;
  float flySpeedHor = 7.0f;
  float shootingAccuracy = 0.3f;
  float rapidDefault = 2.0f;
  float damage = 25.0f;
  float heightOnTarget = 5.0f;
  float heightFlyToBase = 50.0f;
  float distToSlowdown = 15.0f;
  float distToKidnap = 0.5f;
  float distHostageToShip = 3.5f;
  float distShoot = 8.0f;
  float speedKidnap = 0.3f;
  float speedCurrent = 0.0f;
  float heightCurrent = 0.0f;
  float rapidCurrent = 0.0f;
  int nameId = 0;
  SavePeople* myMission = nullptr;

  void SetupSpecs();
  void SwitchState(State newState);
  void SetTarget(platform::GameObject* node, TargetType type);
  void Hitted(float damage, const glm::vec3& fromWhere);
  bool ShieldShown() const;
  Hostage* TargetHostage() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task SearchTarget();
  platform::Task Shot();
  void MoveToTarget(bool inverse);
  void Shoot();
  void PlaceShip();
  void HoldHostage();
  bool _released = false;
};

class Boss;

class Turret : public platform::Component {
 public:
  enum class State { DISABLED = 0, ENABLED = 1, ENABLING = 2, ATTACKED_BY_DRONE = 3 };
  static constexpr float StartUpSeconds = 2.0f;
  static constexpr float HitChance = 0.7f;

  platform::Ref<platform::GameObject> shield;
  platform::Ref<platform::GameObject> gunFlare;
  State state = State::DISABLED;
  std::vector<platform::Ref<Drone>> drones;  // the drones attacking it
  float rapidDefault = 0.1f;
  float rapidCurrent = 0.1f;
  platform::Ref<Boss> boss;
  int shotsFired = 0;

  void SwitchState(State newState);
  void CheckPlayerHasCard();
  void ForceEnable() { SwitchState(State::ENABLING); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Task Enabling();
  platform::Task Shot();
};

class Boss : public platform::Component {
 public:
  enum class State { IDLE = 0, COMBAT = 1, SPAWN_DRONES = 2, DIED = 3 };
  // Drones per group of the wave at each barrier.
  static constexpr std::array<int, 5> WaveSizes{1, 2, 3, 3, 3};
  static constexpr int VolleySize = 5;
  // The boss's para-hamsters fly faster and climb harder than a falling drone's.
  static constexpr float ParaHamsterThrustScale = 1.5f;
  static constexpr float ParaHamsterLiftScale = 1.3f;

  platform::Ref<platform::GameObject> spaceShip;
  platform::Ref<platform::GameObject> waypointsParent;
  platform::Ref<platform::GameObject> gunFlares;
  platform::Ref<platform::GameObject> gunBarrel;
  std::vector<platform::Ref<platform::GameObject>> paraHamstersPoints;
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::GameObject> targetWaypoint;
  State state = State::IDLE;
  std::vector<platform::Ref<platform::GameObject>> waypoints;
  float hp = 0.0f;
  float rapidHamsters = 0.0f;
  float rapidParaHamsters = 0.0f;
  float damageHamsters = 0.0f;
  float damageParaHamsters = 0.0f;
  float damageFromTurrets = 0.0f;
  std::array<float, 4> hpBarriers{};
  int hpBarrierCurrent = 0;
  float distToSlowdown = 10.0f;
  float flySpeedHor = 3.0f;
  float speedCurrent = 0.0f;
  float rapidHamstersCur = 0.0f;
  float rapidParaHamstersCur = 0.0f;
  int nameId = 0;
  bool immortal = false;
  int volleysStarted = 0;
  int hamstersLaunched = 0;
  int paraHamstersLaunched = 0;
  int dronesSent = 0;

  void SetupSpecs();
  void SwitchState(State newState);
  void ForceEnable() { SwitchState(State::COMBAT); }
  void Hitted(float damage, const glm::vec3& where);
  void TurretAttack(const glm::vec3& where) { Hitted(damageFromTurrets, where); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Task DroneWave(int count);
  platform::Task HamsterVolley();
  platform::Task ParaHamsterVolley();
  void LaunchHamster();
  void LaunchParaHamster();
  void CreateDrone(int group);
  void PickWaypoint();
};

class HamsterInvasionController;

// A zone of the level that hands the own avatar's entry to the controller: "event" names the
// entry point (TriggerStartMission with `index`, TriggerLeaveMission, TriggerStartBossFight).
// A mission's and the boss's zones act once; the leave warning each time it is entered.
class StoryZone : public platform::Component, public platform::CollisionReceiver {
 public:
  platform::Ref<HamsterInvasionController> controller;
  std::string event;
  int index = 0;
  bool used = false;

  void OnTriggerEnter(platform::Collider& other) override;
  // Acts as if the own avatar had entered.
  void Fire();
};

// The story actors' names for the damage intake: "Player" + a number 0 to 999.
int TakeAttackerName(platform::GameObject& object);

}  // namespace StoryMode
