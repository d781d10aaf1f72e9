// The story level in its real scene ("Mission1" in the story mode): the difficulty table, the
// intro that hands over to the first mission, a mission won with a hostage carried off, the
// boss zone that abandons a running mission, the boss's drone waves and turret hits, the card
// that starts a turret, the volleys and para-hamsters that hunt the player, and the end that
// completes the match with the clock's time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bots/story/HamsterInvasionController.h"
#include "bots/story/StoryActors.h"
#include "bots/story/StoryHooks.h"
#include "combat/projectiles/Grenade.h"
#include "combat/projectiles/HamsterController.h"
#include "combat/projectiles/ParaHamster.h"
#include "core/GameModules.h"
#include "core/GlobalVariables.h"
#include "match/BattleController.h"
#include "match/HamsterInvasionBattleController.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UILabel.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/SpecialDamageGetter.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"
#include "ui/story/HamsterInvasionPanel.h"
#include "ui/story/StoryModeFinish.h"

namespace {

using StoryMode::Boss;
using StoryMode::HamsterAttackData;
using StoryMode::Drone;
using StoryMode::HamsterInvasionController;
using StoryMode::Hostage;
using StoryMode::ParaHamster;
using StoryMode::SavePeople;
using StoryMode::StoryHooks;
using StoryMode::StoryZone;
using StoryMode::Turret;

std::string ReadGameData() {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The cases sit on both sides of each border: 3 and 4, 6 and 7, 10 and 11, 13 and 14. The third
// difficulty spans four levels (7 to 10) and its neighbours three, so the table is no plain
// division by three. From 14 on it stays at the last difficulty.
TEST(StoryDifficulty, PlayerLevelsMapOntoTheFiveDifficulties) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2},
                                       {10, 2}, {11, 3}, {13, 3}, {14, 4}, {40, 4}};
  for (const auto& [level, difficulty] : cases)
    EXPECT_EQ(HamsterInvasionController::DifficultyForLevel(level), difficulty) << "level " << level;
}

// Each test starts in the loaded story scene before the intro has finished. Tests that need a
// running mission call PlayIntro first; others set up drones or hooks by hand.
class StoryLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetAssetsRoot(std::string(CLIENT_SOURCE_DIR) + "/assets");
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(ReadGameData())));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    // The modules are told of the data after it is loaded and after they are registered.
    GameModules::Installed().GameDataLoaded();
    // The player's level has to be set before the scene loads, because the controller picks its
    // difficulty while it starts. Level 2 gives difficulty 0.
    DataTransfer::UserData::Level = 2;
    ModeController::SetModeGame(GameMode::Hamster_Invasion);
    ModeController::IsInBattle = true;
    platform::SharedRealtime().SetOfflineMode(true);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Mission1"));
    // The controller needs some frames to start and publish itself as the instance.
    world.RunFor(0.5);
    level = HamsterInvasionController::instance.Get();
    ASSERT_NE(level, nullptr) << "the scene carries the level's controller";
  }
  void TearDown() override { platform::ResetSharedGameData(); }

  // Plays the intro until the first mission runs (the messages run out by themselves).
  void PlayIntro() {
    // The intro gets at most 60 s of game time, a second at a time. The loop leaves as soon as
    // step 14 is reached, and the check asks for exactly 14.
    for (int i = 0; i < 60 && level->introStep < 14; ++i) world.RunFor(1.0);
    ASSERT_EQ(level->introStep, 14) << "the intro hands over to play";
  }

  // Inactive zones are searched too, since a zone may be switched off until its moment. A zone is
  // told by its event and its index together; null means there is none.
  StoryZone* Zone(const std::string& event, int index = 0) {
    for (StoryZone* zone : platform::Object::FindObjectsOfType<StoryZone>(true))
      if (zone->event == event && zone->index == index) return zone;
    return nullptr;
  }

  // A hit of the player's weapon on a craft, through its damage receiver.
  static void Shoot(platform::GameObject& craft, float damage) {
    // The hit takes the way of a real shot, so shields and the first immortal second are decided
    // by the craft itself. The ASSERT macros need a function that returns void.
    auto* receiver = craft.GetComponent<SpecialDamageGetter>();
    ASSERT_NE(receiver, nullptr);
    platform::RaycastHit hit;
    hit.point = craft.GetTransform().Position();
    receiver->TakeDamage(damage, VirtualPlayer{}, hit, "Weapon_1");
  }

  // The projectiles of that kind in flight.
  template <typename T>
  static std::vector<T*> InFlight() {
    // A projectile that has gone off can still be found in the scene for a while, so those already
    // marked as destroyed are left out.
    std::vector<T*> found;
    for (T* projectile : platform::Object::FindObjectsOfType<T>())
      if (!projectile->IsAlreadyDestroyed()) found.push_back(projectile);
    return found;
  }

  platform::TestWorld world;
  // A raw pointer into the loaded scene: a test that loads the scene again has to fetch it again.
  HamsterInvasionController* level = nullptr;
};

TEST_F(StoryLevel, TheSceneHoldsTheMissionsAndTheIntroStartsTheFirstOne) {
  ASSERT_EQ(level->missions.size(), 3u);
  for (const SavePeople& mission : level->missions) {
    EXPECT_EQ(mission.hostages.size(), 3u);
    EXPECT_EQ(mission.drones.size(), 4u);
    EXPECT_TRUE(mission.soldier) << "a soldier a mission";
  }
  // Three missions with three hostages each make 9.
  EXPECT_EQ(HamsterInvasionController::allHostagesOnStart, 9);
  EXPECT_EQ(level->difficulty, 0) << "level 2 plays the first difficulty";
  EXPECT_GT(HamsterInvasionController::data.bossHp, 0.0f) << "the game data has the first difficulty";
  ASSERT_TRUE(level->bossFight.bossAI);
  EXPECT_FALSE(level->bossFight.boss->ActiveSelf()) << "the boss waits for its fight";
  EXPECT_EQ(level->bossFight.turrets.size(), 3u);
  EXPECT_NE(dynamic_cast<HamsterInvasionBattleController*>(BattleController::Controller()), nullptr);
  ASSERT_NE(HamsterInvasionPanel::instance, nullptr) << "the mission HUD";

  PlayIntro();
  SavePeople& first = level->missions[0];
  EXPECT_EQ(HamsterInvasionController::currentMission, &first);
  EXPECT_EQ(first.state, SavePeople::State::PROCESS);
  EXPECT_EQ(HamsterInvasionPanel::instance->state, HamsterInvasionPanel::State::SAVE_PEOPLE);
  for (const auto& hostage : first.hostages) EXPECT_EQ(hostage->state, Hostage::State::PANIC_RUN);
  // The drones come one after another: the first after 1 s and the next ones 3 s apart, so the
  // fourth arrives at 10 s and 12 s leaves a margin.
  world.RunFor(12.0);
  int arrived = 0;
  for (const auto& drone : first.drones)
    if (drone && drone->GetGameObject().ActiveSelf() && drone->state != Drone::State::IDLE) ++arrived;
  EXPECT_EQ(arrived, 4) << "every drone of the mission arrives within 1 + 3 x 3 s";
  // Only the running mission wakes its drones; those of the second one stay inactive.
  for (const auto& drone : level->missions[1].drones) EXPECT_FALSE(drone->GetGameObject().ActiveSelf());

  // The player's death ends the level: the drones go, and that wins no mission.
  auto* match = dynamic_cast<HamsterInvasionBattleController*>(BattleController::Controller());
  ASSERT_NE(match, nullptr);
  // Losing destroys the drones, and a mission is won when its drones are gone. The checks below
  // make sure the two are not mixed up: the mission stays in PROCESS, with no card and nobody
  // saved.
  match->OnDeath();
  world.Step(2);
  EXPECT_EQ(HamsterInvasionController::currentResult, MatchResult::Lose);
  EXPECT_TRUE(Drone::allInScene.empty());
  EXPECT_EQ(first.state, SavePeople::State::PROCESS);
  EXPECT_EQ(HamsterInvasionController::allCards, 0);
  EXPECT_EQ(HamsterInvasionController::allSaved, 0);
}

TEST_F(StoryLevel, AMissionWithAHostageCarriedOffAndTheOtherDronesShotIsWon) {
  PlayIntro();
  SavePeople& mission = level->missions[0];
  // The fourth drone arrives 10 s after the mission starts, so after 11 s all four can be hit.
  world.RunFor(11.0);
  // One drone lifts a hostage past a third of its climb; the other three are shot down.
  Drone* lifter = mission.drones[0].Get();
  Hostage* taken = mission.hostages[1].Get();
  ASSERT_TRUE(lifter && taken);
  // The drone may already have picked a hostage by itself. Its marks are cleared first, or that
  // hostage would stay reserved while the drone carries off another one.
  if (Hostage* chosen = lifter->TargetHostage()) chosen->targeted = chosen->kidnapped = false;
  taken->targeted = true;
  lifter->SetTarget(&taken->GetGameObject(), Drone::TargetType::HOSTAGE);
  // The states are walked in their natural order: KIDNAP takes the hostage, then the height is set
  // past a third of the climb, then FLY_UP carries on from there. The next frame therefore counts
  // the hostage as kidnapped.
  lifter->SwitchState(Drone::State::KIDNAP);
  lifter->heightCurrent = 20.0f;
  lifter->SwitchState(Drone::State::FLY_UP);
  world.Step();
  EXPECT_EQ(mission.kidnappedPeople, 1);
  EXPECT_TRUE(lifter->ShieldShown());
  Shoot(*lifter->spaceShip, 1000.0f);
  EXPECT_GT(lifter->hp, 0.0f) << "the shield holds off every hit";
  // Starts at 1, because drone 0 is the lifter behind its shield.
  for (size_t i = 1; i < mission.drones.size(); ++i) {
    ASSERT_TRUE(mission.drones[i]);
    Shoot(*mission.drones[i]->spaceShip, 1000.0f);
  }
  // The para-hamsters are collected before the next frame, while they are freshly dropped. The
  // lifter survived its hit, so there are three and not four.
  const std::vector<ParaHamster*> dropped = InFlight<ParaHamster>();
  EXPECT_EQ(dropped.size(), 3u) << "every drone shot down drops a para-hamster";
  for (ParaHamster* bomb : dropped) {
    EXPECT_FLOAT_EQ(bomb->Damage, HamsterInvasionController::data.bossDamageParaHamster);
    EXPECT_EQ(bomb->_target.Get(), GlobalVariables::myPlayer.Get()) << "it hunts the player";
  }
  world.Step();
  EXPECT_EQ(mission.state, SavePeople::State::PROCESS) << "the lifting drone is not gone yet";
  // The loop waits up to 90 s for the lifter to reach its base; its reference turns false when it
  // is destroyed.
  for (int i = 0; i < 90 && mission.drones[0]; ++i) world.RunFor(1.0);
  EXPECT_FALSE(mission.drones[0]) << "it flew off to its base";
  EXPECT_EQ(mission.state, SavePeople::State::WIN);
  // Of three hostages one was carried off, so 3 - 1 = 2 are saved. The mission still counts as won
  // and brings one card.
  EXPECT_EQ(HamsterInvasionController::allSaved, 2);
  EXPECT_EQ(HamsterInvasionController::allKidnapped, 1);
  EXPECT_EQ(HamsterInvasionController::allCards, 1);
  EXPECT_EQ(level->bossFight.cards, 1);
  EXPECT_EQ(HamsterInvasionController::allKills, 3) << "only the drones shot down are kills";
  EXPECT_FALSE(mission.hostages[1]) << "the carried-off hostage went with its drone";
  // Hostage 1 no longer exists, so only 0 and 2 may be read here.
  for (size_t i : {size_t{0}, size_t{2}}) EXPECT_EQ(mission.hostages[i]->state, Hostage::State::IDLE) << "safe";
}

TEST_F(StoryLevel, TheBossZoneAbandonsTheMissionAndTheBossFightEndsTheLevel) {
  PlayIntro();
  // The card is given to the boss fight directly, without touching allCards. The later check that
  // allCards is 0 therefore shows that an abandoned mission earns none.
  level->bossFight.cards = 1;  // as from one won mission
  StoryZone* bossZone = Zone("TriggerStartBossFight");
  ASSERT_NE(bossZone, nullptr);
  // The zone's event is fired by hand instead of walking the player into it.
  bossZone->Fire();
  SavePeople& mission = level->missions[0];
  EXPECT_EQ(mission.state, SavePeople::State::FAIL);
  EXPECT_EQ(HamsterInvasionController::allKidnapped, 3) << "every unsaved hostage counts as lost";
  EXPECT_EQ(HamsterInvasionController::allCards, 0);
  world.RunFor(0.6);
  Boss* boss = level->bossFight.bossAI.Get();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->GetGameObject().ActiveSelf());
  EXPECT_EQ(boss->state, Boss::State::COMBAT);
  EXPECT_EQ(HamsterInvasionPanel::instance->state, HamsterInvasionPanel::State::BOSS_FIGHT);
  Turret* first = level->bossFight.turrets[0].Get();
  EXPECT_EQ(first->state, Turret::State::ENABLING) << "the card starts the first turret of the list";
  // One card starts one turret, so the second stays off.
  EXPECT_EQ(level->bossFight.turrets[1]->state, Turret::State::DISABLED);

  // A 1000-health boss against turret hits of 20: a 100 hit counts a fifth, a 15 hit in full.
  boss->hp = 1000.0f;
  boss->hpBarriers = {800.0f, 600.0f, 400.0f, 200.0f};
  boss->damageFromTurrets = 20.0f;
  // After 2.1 s the turret has finished enabling and has just begun to fire.
  world.RunFor(2.1);
  EXPECT_EQ(first->state, Turret::State::ENABLED);
  EXPECT_GT(first->shotsFired, 0) << "its first shot in its first frame";
  // The turret may have hit the boss already, so the health is put back to 1000 before the exact
  // sums.
  boss->hp = 1000.0f;
  first->boss = {};  // the test deals the turret's hits itself from here
  // Above the turret damage of 20 a hit is divided by five: 100 takes 20 and leaves 980. The hit
  // of 15 is below it and takes all 15, leaving 965.
  boss->Hitted(100.0f, {});
  EXPECT_FLOAT_EQ(boss->hp, 980.0f);
  boss->Hitted(15.0f, {});
  EXPECT_FLOAT_EQ(boss->hp, 965.0f);

  // One hit across two barriers sends one wave; the next hit the second.
  boss->Hitted(1830.0f, {});  // a fifth: 366, from 965 to 599
  EXPECT_FLOAT_EQ(boss->hp, 599.0f);
  // The 599 left lies below both 800 and 600, yet only the first barrier is used up. The second
  // waits for the next hit.
  EXPECT_TRUE(boss->immortal) << "the wave of the first barrier";
  boss->Hitted(50.0f, {});
  EXPECT_FLOAT_EQ(boss->hp, 599.0f) << "no hits during a wave";
  world.RunFor(3.2);
  // The first wave is over after 3.2 s and has sent 3 drones; then the boss can be hurt again.
  EXPECT_EQ(boss->dronesSent, 3);
  EXPECT_FALSE(boss->immortal);
  // Even a hit of 5, from 599 to 594, sets off the waiting barrier at 600. Its wave of 6 brings
  // the total to 3 + 6 = 9.
  boss->Hitted(5.0f, {});
  world.RunFor(3.2);
  EXPECT_EQ(boss->dronesSent, 9);
  // From 594, ten hits of 20 reach 394 and pass the barrier at 400, ten more reach 194 and pass
  // the one at 200, and five more end at 94. Each wave is waited out, because hits during it do
  // nothing.
  for (int i = 0; i < 100 && boss->hp > 100.0f; ++i) {
    boss->Hitted(20.0f, {});
    if (boss->immortal) world.RunFor(3.2);
  }
  world.RunFor(1.0);
  EXPECT_EQ(boss->dronesSent, 27) << "waves of 3, 6, 9 and 9 drones, none after the last barrier";
  // Some drones must still be alive here, or the later check that the end destroys them would
  // prove nothing.
  EXPECT_FALSE(Drone::allInScene.empty());

  // The boss falls 4:59 after the mission clock started; the finish reads the 9.5 s after it.
  level->_timeCounter = 299.0;
  for (int i = 0; i < 100 && boss->hp > 0.0f; ++i) boss->Hitted(20.0f, {});
  EXPECT_EQ(HamsterInvasionController::currentResult, MatchResult::Win);
  // The drones are destroyed with the win, and a frame lets that go through.
  world.Step();
  EXPECT_TRUE(Drone::allInScene.empty()) << "the end destroys every drone";
  EXPECT_EQ(first->state, Turret::State::DISABLED);
  world.RunFor(HamsterInvasionController::EndCutsceneSeconds + 0.5);
  ASSERT_NE(StoryModeFinish::instance, nullptr);
  EXPECT_TRUE(StoryModeFinish::instance->GetGameObject().ActiveInHierarchy()) << "the story finish screen";
  EXPECT_EQ(StoryModeFinish::instance->hamsterInvasion.labelTime->Text(), "05:08");
  EXPECT_FALSE(StoryModeFinish::instance->VictoryCondition()[2]) << "misses the 5.1-minute star";
}

// The intro is not played, so no mission runs and nothing else steers the drone. Reserved hostages
// and a destroyed soldier leave it without a target.
TEST_F(StoryLevel, AMissionDroneWithNothingLeftToAttackKeepsSearching) {
  SavePeople& mission = level->missions[0];
  for (const auto& hostage : mission.hostages) hostage->targeted = true;
  ASSERT_TRUE(mission.soldier);
  platform::Object::Destroy(&mission.soldier->GetGameObject());
  world.Step();
  Drone* drone = mission.drones[0].Get();
  ASSERT_NE(drone, nullptr);
  // A mission's drones are inactive until it starts, so this one is switched on by hand before it
  // gets its state.
  drone->GetGameObject().SetActive(true);
  drone->SwitchState(Drone::State::SEARCH_TARGET);
  world.RunFor(2.0);
  EXPECT_EQ(drone->state, Drone::State::SEARCH_TARGET);
  EXPECT_FALSE(drone->target);
}

TEST_F(StoryLevel, WithoutAStartPowerTheStatsStayAndATurretWithoutARateNeverShoots) {
  // A player whose first weapon has no power: no coefficient, so no division by zero.
  StoryHooks::startPower = [] { return 0; };
  StoryHooks::currentPower = [] { return 400; };
  ASSERT_TRUE(platform::SceneManager::LoadScene("Mission1"));
  world.RunFor(0.5);
  // The pointer from SetUp belongs to the scene that was just replaced.
  level = HamsterInvasionController::instance.Get();
  ASSERT_NE(level, nullptr);
  // With a start power of 0 the coefficient stays 1 instead of becoming 400 / 0, so the boss keeps
  // the health the table gives for its difficulty.
  EXPECT_FLOAT_EQ(level->powerCoeff, 1.0f);
  EXPECT_FLOAT_EQ(HamsterInvasionController::data.bossHp, HamsterAttackData::Read(level->difficulty, 1.0f).bossHp);

  PlayIntro();
  // The rate is set to 0 before the turret is enabled. Five seconds are well beyond its enabling
  // time of about 2 s, so a turret that could shoot would have done so.
  HamsterInvasionController::data.turretRapid = 0.0f;
  level->bossFight.cards = 1;
  Zone("TriggerStartBossFight")->Fire();
  world.RunFor(5.0);
  Turret* turret = level->bossFight.turrets[0].Get();
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->state, Turret::State::ENABLED);
  EXPECT_EQ(turret->shotsFired, 0) << "0 shots a minute";
}

TEST_F(StoryLevel, TheBossFiresVolleysOfFiveAtThePlayerParaHamstersFirst) {
  PlayIntro();
  ASSERT_TRUE(GlobalVariables::myPlayer) << "the scene brings the own avatar";
  Zone("TriggerStartBossFight")->Fire();
  Boss* boss = level->bossFight.bossAI.Get();
  ASSERT_NE(boss, nullptr);
  // The boss is polled every 0.1 s, for at most 2 s, so the volley timers are watched from close
  // to the start of the fight.
  for (int i = 0; i < 20 && boss->state != Boss::State::COMBAT; ++i) world.RunFor(0.1);
  ASSERT_EQ(boss->state, Boss::State::COMBAT);
  const HamsterAttackData& data = HamsterInvasionController::data;
  // The expected order depends on the game data: half the para-hamster interval has to be shorter
  // than the full hamster interval. Changed data fails here with a reason instead of further down.
  ASSERT_LT(data.bossRapidParaHamsters / 2.0f, data.bossRapidHamsters) << "the data this test reads";

  // The first para-hamster volley comes after half its interval, the first hamster volley
  // after a full one.
  for (int i = 0; i < 200 && boss->paraHamstersLaunched == 0; ++i) world.RunFor(0.05);
  EXPECT_EQ(boss->paraHamstersLaunched, 1);
  EXPECT_EQ(boss->hamstersLaunched, 0);
  const std::vector<ParaHamster*> bombs = InFlight<ParaHamster>();
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_FLOAT_EQ(bombs[0]->Damage, data.bossDamageParaHamster);
  EXPECT_TRUE(bombs[0]->_isImmortal) << "it cannot go off in its first second";
  for (int i = 0; i < 200 && boss->hamstersLaunched == 0; ++i) world.RunFor(0.05);
  ASSERT_EQ(boss->hamstersLaunched, 1);
  const std::vector<HamsterController*> rolling = InFlight<HamsterController>();
  ASSERT_EQ(rolling.size(), 1u);
  EXPECT_TRUE(rolling[0]->AttackMyPlayer) << "it hunts the own player";
  EXPECT_FLOAT_EQ(rolling[0]->Damage, data.bossDamageHamster);
  // Four seconds let both volleys finish their five launches. Two started volleys mean one of each
  // kind and no third yet.
  world.RunFor(4.0);
  EXPECT_EQ(boss->hamstersLaunched, 5);
  EXPECT_EQ(boss->paraHamstersLaunched, 5);
  EXPECT_EQ(boss->volleysStarted, 2);
}

TEST_F(StoryLevel, AParaHamsterGoesOffOnceAfterItsFirstSecondButNeverOnTheBossOrADrone) {
  PlayIntro();
  PlayerManager_2* me = GlobalVariables::myPlayerManager();
  ASSERT_NE(me, nullptr);
  // Without armour the whole damage shows in the player's health, so the blasts can be compared
  // exactly.
  GlobalVariables::playerArmor = 0.0f;
  const glm::vec3 feet = me->GetTransform().Position();
  // Held still where it is launched: 2 m off the player, and one inside the player.
  auto launch = [](const glm::vec3& at) {
    // The hook launches it with no rotation (w is 1) and a damage of 30, the number the blast is
    // measured against below.
    StoryMode::StoryHooks::launchParaHamster(at, glm::quat(1, 0, 0, 0), 30.0f, 1.0f, 1.0f);
    ParaHamster* bomb = InFlight<ParaHamster>().back();
    bomb->Rigidbody()->SetIsKinematic(true);
    bomb->Collider()->SetEnabled(false);  // its body would push the player away
    bomb->speedUp = 0.0f;
    // With no target and no speed the para-hamster stays at its place, so its distance to the
    // player is known.
    bomb->_target = {};
    return bomb;
  };
  ParaHamster* aside = launch(feet + glm::vec3(0.0f, 1.0f, 2.0f));
  ParaHamster* inside = launch(feet + glm::vec3(0.0f, 1.0f, 0.0f));
  world.Step();
  const float health = GlobalVariables::playerHealth;
  // This shot falls in the immortal second and must be without effect, now and later; the same
  // shot after that second sets it off.
  Shoot(aside->GetGameObject(), 10.0f);
  EXPECT_FALSE(aside->IsAlreadyDestroyed()) << "immortal in its first second";
  EXPECT_FALSE(inside->IsAlreadyDestroyed()) << "touching the player in its first second";
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, health);

  world.RunFor(ParaHamster::ImmortalSeconds + 0.1);
  EXPECT_TRUE(inside->IsAlreadyDestroyed()) << "what touched it meanwhile sets it off once it can";
  const float afterFirst = GlobalVariables::playerHealth;
  // One launched 1 m above the feet is exactly 1 m away, the edge of full strength, so all 30 are
  // taken.
  EXPECT_FLOAT_EQ(health - afterFirst, 30.0f) << "the blast once, at full strength within 1 m";
  for (platform::GameObject* craft : {level->bossFight.bossAI->spaceShip.Get(), level->missions[0].drones[0]->spaceShip.Get()}) {
    // The contact is reported directly with the craft's own collider, once for the boss and once
    // for a drone, after the immortal second, so immortality cannot be what keeps it whole.
    aside->OnTriggerEnter(*craft->GetComponent<platform::Collider>());
    EXPECT_FALSE(aside->IsAlreadyDestroyed()) << craft->Name() << " does not set it off";
  }
  Shoot(aside->GetGameObject(), 10.0f);
  EXPECT_TRUE(aside->IsAlreadyDestroyed()) << "a shot sets it off";
  // 1 m up and 2 m aside is about 2.24 m from the feet, past the full-strength radius, so the
  // expected damage comes from the grenade's own falloff.
  const float distance = glm::distance(feet + glm::vec3(0.0f, 1.0f, 2.0f), feet);
  EXPECT_FLOAT_EQ(afterFirst - GlobalVariables::playerHealth, Grenade::DamageAtDistance(30.0f, distance))
      << "one blast, less with distance";
}

}  // namespace
