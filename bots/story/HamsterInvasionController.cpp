/*
 * Drives one story level from intro to end cutscene as coroutines that the DateManager hosts, so
 * they can outlive the level and look it up again through Level() after a wait. StoryRoutine
 * resets the static counters, derives the power factor, loads the stats and only then prepares the
 * boss, since the actors read their numbers from the shared static data. Zones then start and
 * leave missions, while drones report losses and kidnappings through CheckMission, which decides
 * win or fail. Won missions earn cards, the boss fight spends them on turrets, and the boss's
 * death leads through EndFight to the end cutscene.
 */
#include "bots/story/HamsterInvasionController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bots/story/CinematicEyes.h"
#include "bots/story/StoryActors.h"
#include "bots/story/StoryHooks.h"
#include "builder/MusicContainer.h"
#include "core/DateManager.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "server/userdata/UserData.h"

namespace StoryMode {
namespace {

using Controller = HamsterInvasionController;

// An empty reference is skipped, so scene objects that are unassigned or already destroyed need no
// check at the call.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

// Sequences hosted by the DateManager end at their next step once the level is gone.
Controller* Level() { return Controller::instance.Get(); }

// Clear messageSkipped before showing the message this waits for, or a flag left over from an
// earlier one ends the wait at once. The wait also ends when the level is gone, so the caller must
// check Level() afterwards.
platform::WaitUntil MessageDone() {
  return platform::WaitUntil([] { return StoryMessage::messageSkipped || !Level(); });
}

// Takes over the task. Without a DateManager the sequence is not handed to any host and only the
// warning remains.
void StartHosted(platform::Task task) {
  if (platform::Ref<DateManager> host = DateManager::Instance()) host->StartTask(std::move(task));
  else platform::Log::Warning("story: no DateManager to run the level's sequences");
}

}  // namespace

void ShowStoryMessage(const std::string& key, float seconds, int portrait) {
  CinematicEyes* eyes = CinematicEyes::Instance();
  StoryMessage* messages = eyes ? eyes->storyMessage.Get() : nullptr;
  if (!messages) {
    // Nothing will be shown, so the message counts as over at once; otherwise a sequence in
    // MessageDone would wait for a box that does not exist.
    StoryMessage::messageSkipped = true;
    return;
  }
  messages->ShowMessage(platform::Localization::Get(key), seconds, portrait);
}

// --- the stats

HamsterAttackData HamsterAttackData::Read(int difficulty, float powerCoeff) {
  // Difficulty 2 reads the item "HamsterAttack_2".
  const std::string key = std::string(Controller::DataPrefix) + std::to_string(difficulty);
  auto field = [&key](const char* name) { return PropManager::GetItemFloat(key, name); };
  HamsterAttackData data;
  // Only health and damage take the factor; speed, accuracy and the rates stay as read. With a
  // factor of 1.5 a DroneHP of 200 becomes 300, while DroneSpeed is unchanged.
  data.droneHp = field("DroneHP") * powerCoeff;
  data.droneSpeed = field("DroneSpeed");
  data.droneAccuracy = field("DroneAcc");
  data.droneRapid = field("DroneRapid");
  data.droneDamage = field("DroneAtt") * powerCoeff;
  data.turretDamage = field("TurretAtt") * powerCoeff;
  data.turretRapid = field("TurretRapid");
  data.bossHp = field("BossHP") * powerCoeff;
  data.bossRapidHamsters = field("BossHamRapid");
  data.bossRapidParaHamsters = field("BossParaHamRapid");
  data.bossDamageHamster = field("BossHamAtt") * powerCoeff;
  data.bossDamageParaHamster = field("BossParaHamAtt") * powerCoeff;
  return data;
}

// Returns the index of the last threshold the level has reached, which needs the table in
// ascending order. Level 8 passes 1, 4 and 7 but not 11, so it gives 2; a level below the first
// threshold gives 0, and 14 or more gives 4.
int Controller::DifficultyForLevel(int level) {
  int difficulty = 0;
  for (int i = 0; i < static_cast<int>(std::size(DifficultyLevels)); ++i)
    if (level >= DifficultyLevels[i]) difficulty = i;
  return difficulty;
}

// Needs powerCoeff to be set and allHostagesOnStart to be zeroed beforehand, because the hostage
// counts are added to whatever is there.
void Controller::LoadMissionData() {
  for (SavePeople& mission : missions) {
    mission.PrepareMission();
    allHostagesOnStart += mission.HostageCount();
  }
  difficulty = DifficultyForLevel(DataTransfer::UserData::Level);
  // The result goes into static data, from which drones, turrets and the boss take their values in
  // their own set-up, so this has to run before any of them.
  data = HamsterAttackData::Read(difficulty, powerCoeff);
  platform::Log::Info("story: difficulty {} (level {}), power x{:.2f}", difficulty, static_cast<int>(DataTransfer::UserData::Level),
                      powerCoeff);
}

// --- the level's life

void Controller::Awake() { instance = this; }

void Controller::OnDestroy() {
  // Cleared only when it still points here, so a controller that has registered since keeps its
  // place.
  if (instance.Get() == this) instance = nullptr;
  // currentMission points into this component's missions vector and would dangle once the
  // component is gone.
  currentMission = nullptr;
}

void Controller::Start() { StartHosted(StoryRoutine()); }

void Controller::Update() {
  // The clock adds up frame time only between the end of the intro and the call of GetTimeOfRound.
  if (_startCounter) _timeCounter += platform::Time::DeltaTime();
}

// A static coroutine without a this pointer: the level can be destroyed during a wait, so Level()
// is asked again before the level is next used. The opening block keeps its reference from living
// across the first wait.
platform::Task Controller::StoryRoutine() {
  if (!Level()) co_return;
  {
    Controller& level = *Level();
    // These counters are static and would otherwise carry over from an earlier run of the level.
    allSaved = allKidnapped = allCards = allKills = allHostagesOnStart = 0;
    level._timeCounter = 0.0;
    level._startCounter = false;
    deactivated = false;
    level.introStep = 1;
    if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->SetState(true);
    level.myPower = StoryHooks::currentPower ? StoryHooks::currentPower() : 0;
    level.startPower = StoryHooks::startPower ? StoryHooks::startPower() : 0;
    // Without a power to compare with, the stats stay as the game data has them.
    level.powerCoeff = level.myPower > 0 && level.startPower > 0
                           ? static_cast<float>(level.myPower) / static_cast<float>(level.startPower)
                           : 1.0f;
    // The order matters: the stats need the power factor computed above (300 against 200 gives
    // 1.5), and bossFight.Setup copies the boss's values out of the stats loaded here.
    level.LoadMissionData();
    // Null when the level has no missions, hence the checks on currentMission further down.
    currentMission = level.Mission(0);
    level.bossFight.Setup();
    if (MusicContainer* music = MusicContainer::Instance()) music->PlayTrack("Mission1");
  }
  // The intro's characters put on the player's armor.
  co_await platform::WaitForSeconds(0.5f);
  if (!Level()) co_return;
  Level()->introStep = 3;
  Events::BroadcastString("WearArmor");
  co_await platform::WaitForSeconds(0.5f);
  struct Line {
    const char* key;
    float shown;
    float wait;
  };
  // The wait is counted from the moment a line appears, independent of how long it is shown, and a
  // skip does not shorten it. "0895" is shown for 5 s but the intro moves on after 4 s. The five
  // entries raise introStep from 3 to 8.
  for (const Line& line : {Line{"0893", 2.0f, 3.5f}, Line{"", 0.0f, 1.5f}, Line{"0894", 2.0f, 4.0f},
                           Line{"0755", 2.0f, 3.5f}, Line{"0895", 5.0f, 4.0f}}) {
    if (!Level()) co_return;
    ++Level()->introStep;
    // An entry with a key shows a message; one without a key reveals the dust object instead.
    if (*line.key) ShowStoryMessage(line.key, line.shown, -1);
    else SetShown(Level()->dust, true);
    co_await platform::WaitForSeconds(line.wait);
  }
  if (!Level()) co_return;
  Level()->introStep = 9;
  SetShown(Level()->firstSoldier, true);
  if (platform::GameObject* camera = Level()->cameraFollow.Get()) {
    platform::GameObject* copy = platform::GameObject::Instantiate(*camera);
    if (copy) copy->SetActive(true);
  }
  // Passes at once when no battleHudReady hook is installed, and also when the level is gone, so
  // the routine cannot hang on a HUD that will not come.
  co_await platform::WaitUntil([] { return !Level() || !StoryHooks::battleHudReady || StoryHooks::battleHudReady(); });
  if (!Level()) co_return;
  Level()->introStep = 10;
  StoryHooks::Call(StoryHooks::showBattleHud, false);
  for (const auto& thing : Level()->cutsceneStartStuff) SetShown(thing, false);
  co_await platform::WaitForSeconds(0.5f);
  if (!Level()) co_return;
  Level()->introStep = 11;
  StoryHooks::Call(StoryHooks::switchMissionHud, MissionHud::SavePeople);
  // Takes the controls away but leaves the bars alone, since they have been on since the start of
  // the routine.
  Level()->SetPlayerControls(false, false);
  if (currentMission) Soldier::SwitchState(currentMission->soldier.Get(), Soldier::State::LOOK_AT_PLAYER);
  // The flag must be cleared before the message is shown. ShowStoryMessage sets it when there is
  // no message box, and clearing it afterwards would wipe that out and leave MessageDone waiting.
  StoryMessage::messageSkipped = false;
  ShowStoryMessage("0922", 4.5f, 2);
  co_await MessageDone();
  co_await platform::WaitForSeconds(0.5f);
  if (!Level()) co_return;
  Level()->introStep = 13;
  StoryMessage::messageSkipped = false;
  ShowStoryMessage("0896", 5.0f, -1);
  co_await MessageDone();
  if (!Level()) co_return;
  // This reference is fine to keep because no further wait follows.
  Controller& level = *Level();
  level.introStep = 14;
  if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->SetState(false);
  level.SetPlayerControls(true, false);
  StoryHooks::Call(StoryHooks::showBattleHud, true);
  StoryHooks::Call(StoryHooks::updateInventory);
  if (currentMission) {
    // The soldier collects the ships of currentMission's drones in this switch; both the pointer
    // and the drone list were filled when the routine began.
    Soldier::SwitchState(currentMission->soldier.Get(), Soldier::State::ATTACK_TARGET);
    currentMission->StartMission();
  }
  // The clock starts last, so the intro does not count toward the mission time.
  level._startCounter = true;
}

// With blackStripes the bars go the opposite way to the controls: taking control away brings them
// in, giving it back removes them.
void Controller::SetPlayerControls(bool toState, bool blackStripes) {
  if (blackStripes)
    if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->SetState(!toState);
  StoryHooks::Call(StoryHooks::setPlayerControls, toState);
}

// The pointer leads into the missions vector and stays valid only while that vector is not
// resized. An index out of range gives null.
SavePeople* Controller::Mission(int index) {
  if (index < 0 || index >= static_cast<int>(missions.size())) return nullptr;
  return &missions[static_cast<size_t>(index)];
}

// Compares addresses, so only a mission held in this vector is found; a copy gives -1.
int Controller::MissionIndex(const SavePeople* mission) const {
  for (size_t i = 0; i < missions.size(); ++i)
    if (&missions[i] == mission) return static_cast<int>(i);
  return -1;
}

// --- the clock and the end

std::string Controller::GetTimeOfRound() {
  // Reading the time also stops the clock. The value is kept in the static timeOfMatch, so later
  // calls still return it when the level no longer exists.
  if (Controller* level = Level()) {
    level->_startCounter = false;
    timeOfMatch = level->_timeCounter;
  }
  // A time that is not finite or not positive becomes 0 before the cast, which is undefined for
  // values that do not fit. 3725.8 s is cut to 3725 and printed as "02:05", the full hour dropped.
  const long long seconds = std::isfinite(timeOfMatch) && timeOfMatch > 0 ? static_cast<long long>(timeOfMatch) : 0;
  return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

void Controller::DeactivateGame(bool activateDeathCam) {
  // Set before the drones are destroyed: Drone::OnDestroy reads it and then does not count their
  // removal as kills that could win a mission.
  deactivated = true;
  if (Controller* level = Level()) {
    for (const auto& turret : level->bossFight.turrets)
      if (Turret* live = turret.Get()) live->SwitchState(Turret::State::DISABLED);
    if (activateDeathCam) SetShown(level->camDeathBackground, true);
  }
  // Iterates over a copy because each drone erases itself from allInScene when it is destroyed.
  for (Drone* drone : std::vector<Drone*>(Drone::allInScene)) platform::Object::Destroy(&drone->GetGameObject());
  StoryHooks::Call(StoryHooks::switchMissionHud, MissionHud::Off);
}

float Controller::BossHp() {
  Controller* level = Level();
  Boss* boss = level ? level->bossFight.bossAI.Get() : nullptr;
  return boss ? boss->hp : 0.0f;
}

void Controller::EndGame() { StartHosted(EndCutscene()); }

// The waits of 2.5, 5 and 2 s add up to the 9.5 s of EndCutsceneSeconds; change them together.
platform::Task Controller::EndCutscene() {
  // Looked up once and kept as a reference, so the same root that is hidden below can be shown
  // again at the end.
  platform::Ref<platform::GameObject> uiRoot(platform::GameObject::Find("UI Root"));
  co_await platform::WaitForSeconds(2.5f);
  if (!Level()) co_return;
  // Used only up to the next wait; after that the level is looked up anew.
  Controller& level = *Level();
  StoryHooks::Call(StoryHooks::destroyMissionHud);
  if (MusicContainer* music = MusicContainer::Instance()) music->StopMusic();
  if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->SetState(true);
  if (platform::GameObject* boss = level.bossFight.boss.Get()) platform::Object::Destroy(boss);
  SetShown(GlobalVariables::myPlayer, false);
  SetShown(level.cameraFollow, false);
  SetShown(uiRoot, false);
  SetShown(level.cutsceneEndTimeline, true);
  SetShown(level.cutsceneEndHero, true);
  co_await platform::WaitForSeconds(5.0f);
  if (!Level()) co_return;
  if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->CloseEyes();
  co_await platform::WaitForSeconds(2.0f);
  if (!Level()) co_return;
  if (platform::GameObject* pause = platform::GameObject::Find("PauseButton")) pause->SetActive(false);
  // Camera and interface come back before the overlay is removed and the match is reported as
  // completed, which is the last step.
  SetShown(Level()->cameraFollow, true);
  SetShown(uiRoot, true);
  if (CinematicEyes* eyes = CinematicEyes::Instance()) platform::Object::Destroy(&eyes->GetGameObject());
  SetShown(Level()->camDeathBackground, true);
  Events::MatchCompleted();
}

// --- the zones

void Controller::TriggerStartMission(int ind) {
  // The index is checked first, so a wrong one leaves the running mission untouched. Otherwise the
  // running mission is closed as failed before the new one becomes current.
  SavePeople* mission = Mission(ind);
  if (!mission) {
    platform::Log::Warning("story: no mission {}", ind);
    return;
  }
  if (currentMission && currentMission->state == SavePeople::State::PROCESS) currentMission->LeaveMission();
  mission->StartMission();
  // Comes after StartMission because the soldier gathers its enemies from currentMission.
  Soldier::SwitchState(mission->soldier.Get(), Soldier::State::ATTACK_TARGET);
}

void Controller::TriggerLeaveMission() {
  // Only warns the player; the mission itself goes on.
  if (currentMission && currentMission->state == SavePeople::State::PROCESS) ShowStoryMessage("0906", 4.0f, 2);
}

void Controller::TriggerStartBossFight() {
  // started turns true only when the opening has run its 0.5 s, so a second trigger in that gap
  // still gets through here. The check after the wait in BossFightOpening stops it.
  if (bossFight.started) return;
  if (currentMission && currentMission->state == SavePeople::State::PROCESS) currentMission->LeaveMission();
  StartHosted(BossFightOpening());
}

platform::Task Controller::BossFightOpening() {
  if (!Level()) co_return;
  // From here on no rescue mission is current, so a late result of one shows no message and earns
  // no card.
  currentMission = nullptr;
  SetShown(Level()->bossFight.lightColumn, true);
  co_await platform::WaitForSeconds(0.5f);
  if (!Level() || Level()->bossFight.started) co_return;
  SetShown(Level()->bossFight.boss, true);
  ShowStoryMessage("0901", 3.5f, 3);
  Level()->bossFight.StartFight();
}

// --- the missions

void SavePeople::PrepareMission() {
  // Collects the actors once; a second pass would append each drone and hostage again and falsify
  // the counts that CheckMission compares. The mark is set before the container is looked at, so a
  // missing container is not tried again.
  if (_prepared) return;
  _prepared = true;
  platform::GameObject* root = container.Get();
  if (!root) return;
  for (Drone* drone : root->GetComponentsInChildren<Drone>(true)) drones.emplace_back(drone);
  for (Hostage* hostage : root->GetComponentsInChildren<Hostage>(true)) hostages.emplace_back(hostage);
  soldier = platform::Ref<Soldier>(root->GetComponentInChildren<Soldier>(true));
}

void SavePeople::StartMission() {
  PrepareMission();
  Controller::currentMission = this;
  state = State::PROCESS;
  for (const auto& hostage : hostages)
    if (Hostage* live = hostage.Get()) live->SwitchState(Hostage::State::PANIC_RUN);
  // The coroutine gets its own copy of the drone list and does not depend on the mission object
  // while it waits.
  StartHosted(DronesArrival(drones));
  if (!textStartMission.empty()) ShowStoryMessage(textStartMission, 3.0f, -1);
}

// Brings the drones in one after another: the first after 1 s, each further one 1 to 3 s later, so
// the third arrives between 3 and 7 s. A drone already gone costs no wait, and each is checked
// again after its wait because it may have been destroyed meanwhile.
platform::Task SavePeople::DronesArrival(std::vector<platform::Ref<Drone>> drones) {
  for (size_t i = 0; i < drones.size(); ++i) {
    if (!drones[i]) continue;
    co_await platform::WaitForSeconds(i == 0 ? 1.0f : platform::Random::Global().Range(1.0f, 3.0f));
    if (!Level()) co_return;
    Drone* drone = drones[i].Get();
    if (!drone) continue;
    // Drone::Awake sets IDLE, so activation comes first; an Awake run by it after the switch would
    // undo FLY_IN.
    drone->GetGameObject().SetActive(true);
    drone->SetupSpecs();
    drone->SwitchState(Drone::State::FLY_IN);
  }
}

void SavePeople::LeaveMission() {
  if (state != State::PROCESS) return;
  // Set before the drones are destroyed, so that their OnDestroy no longer sees a running mission
  // and does not count them as kills.
  state = State::FAIL;
  // Adds only the hostages not yet counted, since drones count each kidnapping themselves. With 5
  // hostages and 2 kidnapped it adds 3.
  Controller::allKidnapped += HostageCount() - kidnappedPeople;
  for (const auto& drone : drones)
    if (Drone* live = drone.Get()) platform::Object::Destroy(&live->GetGameObject());
  for (const auto& hostage : hostages)
    if (Hostage* live = hostage.Get()) platform::Object::Destroy(&live->GetGameObject());
  Soldier::SwitchState(soldier.Get(), Soldier::State::LOOK_AT_PLAYER);
}

// Called whenever a drone is lost or a kidnapping is completed. The mission fails once as many
// hostages are kidnapped as it has, and is won when the drones are used up before that; otherwise
// it goes on. A mission without hostages takes the fail path, as 0 is not less than 0.
void SavePeople::CheckMission() {
  const bool current = Controller::currentMission == this;
  if (kidnappedPeople < HostageCount()) {
    // killedDrones also includes drones that flew off with a hostage. With 4 hostages, 1 kidnapped
    // and 3 of 3 drones gone, the mission is won and 3 are saved.
    if (killedDrones < static_cast<int>(drones.size())) return;
    // A mission the player has moved on from still gets its result, but only the current one earns
    // a boss-fight card.
    if (current) {
      ShowStoryMessage(textCompleteKey, 8.0f, 2);
      if (Controller* level = Level()) ++level->bossFight.cards;
      ++Controller::allCards;
      StoryHooks::Call(StoryHooks::activateCard);
    }
    for (const auto& hostage : hostages)
      if (Hostage* live = hostage.Get()) live->SwitchState(Hostage::State::IDLE);
    Controller::allSaved += HostageCount() - kidnappedPeople;
    state = State::WIN;
    platform::Log::Info("story: mission {} won, {} saved", Level() ? Level()->MissionIndex(this) + 1 : 0,
                        HostageCount() - kidnappedPeople);
    return;
  }
  // Set before the remaining drones are blown up: their OnDestroy would otherwise see a running
  // mission and call back into this method.
  state = State::FAIL;
  if (current) ShowStoryMessage(textFailKey, 8.0f, 2);
  // Drones with a hostage as target are spared and may finish carrying it away. The others go
  // through the normal hit path with ForcedDestruction, an amount that is not counted as a kill.
  for (const auto& drone : drones) {
    Drone* live = drone.Get();
    if (live && live->targetType != Drone::TargetType::HOSTAGE)
      live->Hitted(Drone::ForcedDestruction,
                   live->spaceShip ? live->spaceShip->GetTransform().Position() : live->GetTransform().Position());
  }
  Soldier::SwitchState(soldier.Get(), Soldier::State::LOOK_AT_PLAYER);
  platform::Log::Info("story: mission {} failed", Level() ? Level()->MissionIndex(this) + 1 : 0);
}

// --- the boss fight

void BossFight::Setup() {
  bossAI = platform::Ref<Boss>(boss ? boss->GetComponent<Boss>() : nullptr);
  // Copies the boss's stats from the static data, so the stats must be loaded by now.
  if (Boss* ai = bossAI.Get()) ai->SetupSpecs();
}

void BossFight::StartFight() {
  if (Boss* ai = bossAI.Get()) ai->SwitchState(Boss::State::COMBAT);
  StoryHooks::Call(StoryHooks::switchMissionHud, MissionHud::BossFight);
  // CheckPlayerHasCard takes one card per turret, so cards go out in list order: with 2 cards and
  // 3 turrets the first two start up and the third stays off.
  for (const auto& turret : turrets)
    if (Turret* live = turret.Get(); live && cards > 0) live->CheckPlayerHasCard();
  started = true;
}

void BossFight::EndFight() {
  // The result is recorded before the game is shut down and the end cutscene begins.
  Controller::currentResult = MatchResult::Win;
  Controller::DeactivateGame(false);
  if (Controller* level = Level()) level->EndGame();
}

void Controller::ResetForTests() {
  instance = nullptr;
  currentMission = nullptr;
  allSaved = allKidnapped = allCards = allKills = allHostagesOnStart = 0;
  timeOfMatch = 0.0;
  currentResult = MatchResult::Lose;
  deactivated = false;
  data = Data{};
  Drone::allInScene.clear();
  Hostage::allInScene.clear();
  Soldier::allInScene.clear();
}

}  // namespace StoryMode
