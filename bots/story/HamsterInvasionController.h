#pragma once
// The story level's controller (match kind -5): difficulty and stats, the intro, the rescue
// missions, the boss fight with its cards and turrets, the end cutscene, the mission clock and
// the level's result record that the story match controller, the mission HUD, the finish
// screen and the pause table read. Its sequences run on the run-long DateManager and end once
// the level's objects are gone. Main thread only.
#include <string>
#include <vector>

#include "match/MatchResult.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace StoryMode {

class Boss;
class Drone;
class Hostage;
class Soldier;
class Turret;

// The level's stats, read from "StoryMode" / "HamsterAttack_" + difficulty; health and damage
// values are scaled by the player's power.
struct HamsterAttackData {
  float droneHp = 0.0f;
  float droneSpeed = 0.0f;
  float droneAccuracy = 0.0f;
  float droneRapid = 0.0f;
  float droneDamage = 0.0f;
  float turretDamage = 0.0f;
  float turretRapid = 0.0f;
  float bossHp = 0.0f;
  float bossRapidHamsters = 0.0f;
  float bossRapidParaHamsters = 0.0f;
  float bossDamageHamster = 0.0f;
  float bossDamageParaHamster = 0.0f;

  static HamsterAttackData Read(int difficulty, float powerCoeff);
};

// One rescue mission: its drones, hostages and soldier live under its container.
class SavePeople {
 public:
  enum class State { PROCESS = 0, WIN = 1, FAIL = 2 };

  platform::Ref<platform::GameObject> container;
  std::string textCompleteKey;
  std::string textFailKey;
  std::string textStartMission;
  State state = State::PROCESS;
  std::vector<platform::Ref<Drone>> drones;
  std::vector<platform::Ref<Hostage>> hostages;
  platform::Ref<Soldier> soldier;
  int kidnappedPeople = 0;
  int killedDrones = 0;
  bool _prepared = false;

  void PrepareMission();
  void StartMission();
  void LeaveMission();
  void CheckMission();
  int HostageCount() const { return static_cast<int>(hostages.size()); }

 private:
  static platform::Task DronesArrival(std::vector<platform::Ref<Drone>> drones);
};

class BossFight {
 public:
  bool started = false;
  int cards = 0;
  platform::Ref<platform::GameObject> boss;
  platform::Ref<platform::GameObject> lightColumn;
  platform::Ref<Boss> bossAI;
  std::vector<platform::Ref<Turret>> turrets;

  void Setup();
  void StartFight();
  void EndFight();
};

class HamsterInvasionController : public platform::Component {
 public:
  using Data = HamsterAttackData;
  static constexpr const char* Schema = "StoryMode";
  static constexpr const char* DataPrefix = "HamsterAttack_";
  // Player levels from which each difficulty plays.
  static constexpr int DifficultyLevels[] = {1, 4, 7, 11, 14};
  // The seconds between the boss's death and the match's completion.
  static constexpr float EndCutsceneSeconds = 9.5f;

  static inline platform::Ref<HamsterInvasionController> instance;
  static inline SavePeople* currentMission = nullptr;
  static inline int allSaved = 0;
  static inline int allKidnapped = 0;
  static inline int allCards = 0;
  static inline int allKills = 0;
  static inline int allHostagesOnStart = 0;
  static inline double timeOfMatch = 0.0;  // seconds the level took
  static inline MatchResult currentResult = MatchResult::Lose;
  static inline bool deactivated = false;
  static inline Data data{};

  std::vector<SavePeople> missions;
  BossFight bossFight;
  platform::Ref<platform::GameObject> cameraFollow;
  platform::Ref<platform::GameObject> firstSoldier;
  platform::Ref<platform::GameObject> dust;
  platform::Ref<platform::GameObject> camDeathBackground;
  std::vector<platform::Ref<platform::GameObject>> cutsceneStartStuff;
  platform::Ref<platform::GameObject> cutsceneEndTimeline;
  platform::Ref<platform::GameObject> cutsceneEndHero;
  int difficulty = 0;
  int myPower = 0;
  int startPower = 0;
  float powerCoeff = 1.0f;
  bool _startCounter = false;
  double _timeCounter = 0.0;
  // The last intro step reached (1 to 14), for the level's report.
  int introStep = 0;

  // Stops the clock and gives its time as "mm:ss" (hours are not shown).
  static std::string GetTimeOfRound();
  // Stops the boss-fight turrets and every drone, shows the death background when asked and
  // switches the mission HUD off.
  static void DeactivateGame(bool activateDeathCam);
  static int DifficultyForLevel(int level);
  // The running level's boss health; 0 without a boss.
  static float BossHp();

  void TriggerStartMission(int ind);
  void TriggerLeaveMission();
  void TriggerStartBossFight();
  void EndGame();
  void SetPlayerControls(bool toState, bool blackStripes);
  SavePeople* Mission(int index);
  int MissionIndex(const SavePeople* mission) const;

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadMissionData();
  static platform::Task StoryRoutine();
  static platform::Task BossFightOpening();
  static platform::Task EndCutscene();
};

// A story message through the cinematic overlay's message box (the text of a localisation
// key); without a box the waits on it end at once.
void ShowStoryMessage(const std::string& key, float seconds, int portrait);

}  // namespace StoryMode
