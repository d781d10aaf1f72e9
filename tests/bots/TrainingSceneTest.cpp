// The training level in its real scene: the wake-up, the cat, the lessons the trigger
// volumes start once each, the targets and their counts, the step counter that only rises
// with its analytics, the skip during the black hole, and the end that starts the first
// offline match.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "bots/training/PFT_DamageGetter.h"
#include "bots/training/PF_TrainingTrigger.h"
#include "bots/training/TomCat.h"
#include "bots/training/TrainingPlayer.h"
#include "bots/training/TrainingScenePanel.h"
#include "bots/training/TrainingSceneController.h"
#include "bots/training/Tutorial.h"
#include "core/GameModules.h"
#include "core/loading/LevelLoader.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "tests/support/CleanRun.h"
#include "tests/support/ReadyAnalytics.h"
#include "ui/EnterNamePanel.h"
#include "ui/MenuEvents.h"
#include "ui/QuestionPanel.h"

namespace {

using Training::PF_TrainingTrigger;
using Training::PFT_DamageGetter;
using Training::TrainingSceneController;
using Step = Training::TrainingSceneSteps;

// Binary mode keeps the bytes free of line-end translation. A file that cannot be opened gives an
// empty string here, not an error.
std::string ReadGameData() {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Collects step names in the order they were sent and keeps repeats, so a test can compare the
// whole list. The flag is text: "0" for a step taken, "1" for a step skipped.
std::vector<std::string> TutorialSteps(const char* skipped) {
  std::vector<std::string> names;
  for (const auto& event : platform::ProductAnalytics::Events()) {
    if (event.name == "tutorial" && event.Parameter("is_skipped") == skipped) names.push_back(event.Parameter("step_name"));
  }
  return names;
}

// Returns the first volume with this lesson id, or nullptr. Tests that chain Fire() onto the
// result rely on the scene holding that volume.
PF_TrainingTrigger* Volume(int lesson) {
  for (PF_TrainingTrigger* volume : platform::Object::FindObjectsOfType<PF_TrainingTrigger>(true)) {
    if (volume->id == lesson) return volume;
  }
  return nullptr;
}

// Loads the real Training scene for each test and drives it by firing volumes, hitting targets and
// stepping frames, without walking the player. The game data is shared beyond one test, which is
// why TearDown resets it.
class TrainingScene : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ReadyAnalytics();
    platform::Resources::SetAssetsRoot(std::string(CLIENT_SOURCE_DIR) + "/assets");
    // The temporary string lives until the end of this statement, so the view is valid only during
    // the call.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(ReadGameData())));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameScenes::RegisterMapScenesFromCatalog();
    // The flag is static and is set again for each test; the full road waits for the name entry to
    // open.
    Training::Tutorial::IsEnterNameNeeded = true;
    ModeController::SetModeGame(GameMode::Tutorial);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Training"));
    // Frames have to run after the load before the scene's controller is looked up.
    world.RunFor(0.5);
    ASSERT_TRUE(TrainingSceneController::instance);
    script = TrainingSceneController::instance.Get();
  }
  void TearDown() override { platform::ResetSharedGameData(); }

  // Waits for the cinematic wake-up and presses the wake button as a player does.
  void Wake() {
    Training::TrainingScenePanel* panel = Training::TrainingScenePanel::instance.Get();
    // A failed ASSERT in this helper leaves only the helper; the calling test carries on.
    ASSERT_NE(panel, nullptr);
    // Stops at the first frame with an active button and gives up after 600 frames. The check
    // below tells the two endings apart.
    for (int i = 0; i < 600 && !panel->buttonWake->ActiveInHierarchy(); ++i) world.Step();
    ASSERT_TRUE(panel->buttonWake->ActiveInHierarchy()) << "the wake button after the wake-up";
    ASSERT_TRUE(platform::UI::Click("TrainingUI/" + std::string(Training::TrainingScenePanel::WakeButtonName)));
    world.RunFor(6.0);
  }

  // Calls the damage entry point directly, so no shot or collision is involved and only the amount
  // varies.
  void Hit(PFT_DamageGetter& target, float damage) { target.TakeDamage(damage, VirtualPlayer{}, {}, "Weapon_1"); }

  // Builds a separate list, so tests can destroy targets while walking it without iterating over
  // the live registry.
  std::vector<PFT_DamageGetter*> Targets(PFT_DamageGetter::Type type) {
    std::vector<PFT_DamageGetter*> found;
    for (PFT_DamageGetter* target : PFT_DamageGetter::Targets()) {
      if (target->type == type) found.push_back(target);
    }
    return found;
  }

  platform::TestWorld world;
  // Not owned, and usable only while the Training scene is loaded. Checks made after the training
  // has ended use the static getters instead.
  TrainingSceneController* script = nullptr;
};

TEST_F(TrainingScene, TheWakeUpShowsTheAvatarAndTheCatWalksToItsBowl) {
  Training::TrainingPlayer* player = Training::TrainingPlayer::Player.Get();
  ASSERT_NE(player, nullptr) << "the training avatar carries the scripted player";
  EXPECT_FALSE(player->GetGameObject().ActiveSelf()) << "hidden until the wake-up";
  Wake();
  EXPECT_TRUE(player->GetGameObject().ActiveSelf());
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnCatClick);
  EXPECT_EQ(TutorialSteps("0"), std::vector<std::string>{"01_tutor_stand_up"});
  // A further six seconds for the cat to walk and sit down before its state is read.
  world.RunFor(6.0);
  Training::TomCat* cat = Training::TomCat::instance.Get();
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->CurrentState(), Training::TomCat::State::WAIT_FOOD) << "the cat sat at its bowl";
  EXPECT_TRUE(script->kitchen.triggerFood->ActiveSelf()) << "the sitting cat shows the food";
  EXPECT_TRUE(script->kitchen.arrowFood->ActiveSelf());
}

TEST_F(TrainingScene, EachVolumeActsOnceAndTheStoredStepOnlyRises) {
  PF_TrainingTrigger* sarge = Volume(PF_TrainingTrigger::MeetSarge);
  PF_TrainingTrigger* gate = Volume(PF_TrainingTrigger::OpenGates);
  ASSERT_TRUE(sarge && gate);
  gate->Fire();  // out of order: the gate first
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnDoorOpen);
  sarge->Fire();
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnDoorOpen) << "a lower step never lowers the stored one";
  // The gate stores OnDoorOpen and reports 07. The sergeant's step is lower, so nothing is stored
  // and the report carries the stored step: 07 again, not 04.
  EXPECT_EQ(TutorialSteps("0"), (std::vector<std::string>{"07_tutor_door", "07_tutor_door"}))
      << "the stored step is reported again";
  EXPECT_FALSE(sarge->IsActive());
  EXPECT_TRUE(script->ammoSarge->ActiveSelf()) << "the sergeant's lesson shows his ammunition";
  // Hidden by hand so that a second action would be visible; if the ammunition were still showing,
  // firing again would prove nothing.
  script->ammoSarge->SetActive(false);
  sarge->Fire();
  EXPECT_FALSE(script->ammoSarge->ActiveSelf()) << "a volume acts once";
  // Still two reports, so the repeated firing sent no analytics either.
  EXPECT_EQ(TutorialSteps("0").size(), 2u);
}

TEST_F(TrainingScene, TargetsCountAndTheFairysTakeNoHitBeforeHerLesson) {
  std::vector<PFT_DamageGetter*> sarge = Targets(PFT_DamageGetter::Type::TargetSarge);
  std::vector<PFT_DamageGetter*> fairy = Targets(PFT_DamageGetter::Type::TargetFairy);
  // Asserted, not just expected, because the lines below index into both lists.
  ASSERT_EQ(sarge.size(), 3u);
  ASSERT_EQ(fairy.size(), 3u);
  // Twice the full life of 50, yet nothing is taken off: the hit is ignored as a whole, not
  // reduced.
  Hit(*fairy[0], 100.0f);
  EXPECT_FLOAT_EQ(fairy[0]->life, 50.0f) << "before the fairy's lesson";
  Hit(*sarge[0], 20.0f);
  EXPECT_FLOAT_EQ(sarge[0]->life, 30.0f);
  Hit(*sarge[0], 30.0f);  // exactly 0 destroys
  EXPECT_FALSE(sarge[0]->GetGameObject().ActiveSelf());
  // Starts at 1 because target 0 is already gone: 50 - 20 = 30, then 30 - 30 = 0. Two more hits of
  // 50 bring the count to 3.
  for (size_t i = 1; i < sarge.size(); ++i) Hit(*sarge[i], 50.0f);
  EXPECT_EQ(script->TargetsSarge(), 3);
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnShooting);
  EXPECT_TRUE(script->triggerFairy->ActiveSelf()) << "the third target leads on to the fairy";

  // Opens the fairy's targets to damage. The early hit left target 0 at 50, so one hit of 50 each
  // destroys all three.
  Volume(PF_TrainingTrigger::MeetFairy)->Fire();
  for (PFT_DamageGetter* target : fairy) Hit(*target, 50.0f);
  EXPECT_EQ(script->TargetsFairy(), 3);
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnGrenading);
  EXPECT_TRUE(script->triggerGate->ActiveSelf());
}

TEST_F(TrainingScene, TheFullRoadEndsInTheFirstOfflineMatch) {
  Wake();
  // The fridge does not depend on these two lessons, as the skip test shows by going straight to
  // it. They are fired here to lead the cat through its states, with six seconds after each for it
  // to act.
  for (int lesson : {PF_TrainingTrigger::Food, PF_TrainingTrigger::Bottle}) {
    Volume(lesson)->Fire();
    world.RunFor(6.0);
  }
  EXPECT_EQ(Training::TomCat::instance->CurrentState(), Training::TomCat::State::LOOK_TO_FREEZER);
  Volume(PF_TrainingTrigger::Fridge)->Fire();
  EXPECT_TRUE(TrainingSceneController::BlackHoleRunning());
  // Waits at most 5400 frames and stops at the first one with the name entry open.
  for (int i = 0; i < 90 * 60 && !EnterNamePanel::IsOpen(); ++i) world.Step();
  ASSERT_TRUE(EnterNamePanel::IsOpen()) << "after the black hole and the arrival messages";
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnNewWorld);
  const glm::vec3 yard = script->pointScene2->GetTransform().Position();
  // Compared by distance with some slack, so the avatar need not stand exactly on the point.
  EXPECT_LT(glm::distance(Training::TrainingPlayer::Player->Position(), yard), 0.5f) << "the player is in the yard";
  auto* entry = platform::Object::FindObjectOfType<EnterNamePanel>();
  ASSERT_NE(entry, nullptr);
  entry->nameField->SetValue("Trainee");
  entry->OnClose();  // its OK button
  world.RunFor(0.5);
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::NameAccepted);

  Volume(PF_TrainingTrigger::MeetSarge)->Fire();
  for (PFT_DamageGetter* target : Targets(PFT_DamageGetter::Type::TargetSarge)) Hit(*target, 50.0f);
  // Has to come before the hits on the fairy's targets, which take no damage until this lesson has
  // started.
  Volume(PF_TrainingTrigger::MeetFairy)->Fire();
  for (PFT_DamageGetter* target : Targets(PFT_DamageGetter::Type::TargetFairy)) Hit(*target, 50.0f);
  Volume(PF_TrainingTrigger::OpenGates)->Fire();
  Volume(PF_TrainingTrigger::LookAtStatue)->Fire();
  Volume(PF_TrainingTrigger::Exit)->Fire();
  world.RunFor(1.5);
  // The 08 report is sent, yet the stored step stays at the gate's.
  EXPECT_EQ(TrainingSceneController::CurrentStep(), Step::OnDoorOpen) << "the end is reported, never stored";
  const std::vector<std::string> expected{"01_tutor_stand_up", "02_tutor_cat_food",   "03_tutor_fridge_open",
                                          "04_tutor_talk_sergeant", "05_tutor_kill_target", "06_tutor_boom_target",
                                          "07_tutor_door",     "08_tutor_statue"};
  // Each of the eight names appears once, because the lessons run in rising order and no lower
  // step causes a repeat. The statue and the exit together add only 08.
  EXPECT_EQ(TutorialSteps("0"), expected);
  EXPECT_EQ(TrainingSceneController::Finished(), 1);
  EXPECT_TRUE(Training::Tutorial::IsFinished());
  EXPECT_EQ(ModeController::ModeGame(), GameMode::Bot_Death_Match) << "the first offline match";
  EXPECT_EQ(ModeController::CurrentMapData.MapScene, "Wonderful_House");
}

TEST_F(TrainingScene, SkippingDuringTheBlackHoleFinishesAtOnceAndTheSequenceStops) {
  Wake();
  // Fired straight after the wake-up, leaving out the food and bottle, so 02_tutor_cat_food is
  // still open when the skip comes.
  Volume(PF_TrainingTrigger::Fridge)->Fire();
  world.RunFor(3.0);
  // The skip has to land while the sequence is running, otherwise the checks on its stopping would
  // mean nothing.
  ASSERT_TRUE(TrainingSceneController::BlackHoleRunning());
  // The switch only raises a question; the training ends when its yes callback runs. No frame
  // passes between that callback and the checks below.
  Training::TrainingScenePanel::instance->OnSwitchSkip();
  ASSERT_FALSE(QuestionPanel::Questions().empty());
  QuestionPanel::Questions().back().onYes();
  EXPECT_EQ(TrainingSceneController::Finished(), 1);
  EXPECT_EQ(platform::Storage::Protected().GetString("FirstJump"), "jumpTutor");
  // Every name not passed yet is reported skipped; the two passed are not.
  const std::vector<std::string> skipped = TutorialSteps("1");
  // Nine names exist: tutor_accept and eight steps. With 01 and 03 passed, seven remain;
  // tutor_accept is among them because this fixture never answers the opening question.
  EXPECT_EQ(skipped.size(), 7u);
  EXPECT_EQ(std::count(skipped.begin(), skipped.end(), "01_tutor_stand_up"), 0);
  EXPECT_EQ(std::count(skipped.begin(), skipped.end(), "03_tutor_fridge_open"), 0);
  // A long run, so that a sequence still alive would have time to go on towards the name entry.
  world.RunFor(60.0);
  EXPECT_FALSE(TrainingSceneController::BlackHoleRunning()) << "the sequence ended at its next step";
  EXPECT_FALSE(EnterNamePanel::IsOpen()) << "and never reached the name entry";
  EXPECT_EQ(ModeController::ModeGame(), GameMode::Bot_Death_Match);
}

}  // namespace
