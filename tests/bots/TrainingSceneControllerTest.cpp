/*
 * Puts the opening training question to its two answers and checks what each one leaves behind,
 * then checks which tutorial stage a profile's training state selects. The fixture asks the
 * question before each test, and a test answers it by calling the stored callback directly.
 * Results are read back from shared static state: the question list, loading panel, game mode,
 * analytics log and protected storage. The first test expects exactly one question, so that list
 * has to be empty when a test begins.
 */
#include <gtest/gtest.h>

#include "bots/training/TrainingSceneController.h"
#include "bots/training/Tutorial.h"
#include "core/loading/LevelLoader.h"
#include "core/ServiceCallLog.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"
#include "tests/support/ReadyAnalytics.h"
#include "ui/LoadingPanel.h"
#include "ui/QuestionPanel.h"

namespace {

using Training::TrainingSceneController;

class TrainingSceneControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ReadyAnalytics();
    // Has to come before the question is asked, because the tests compare the question's stored
    // text with the English value and not with the key.
    platform::Localization::RegisterBuiltIn(
        "KEY,English\nui.questionpanel.askfortraining,Play the training level?\n");
    TrainingSceneController::AskForTrainingScene();
  }

  // Needs at least one question, since back() on an empty list is undefined; the call in SetUp
  // provides it.
  const QuestionPanel::Question& Asked() { return QuestionPanel::Questions().back(); }
};

TEST_F(TrainingSceneControllerTest, AsksTheLocalisedQuestionWithDefaultButtons) {
  EXPECT_TRUE(Training::Tutorial::IsEnterNameNeeded);
  ASSERT_EQ(QuestionPanel::Questions().size(), 1u);
  EXPECT_EQ(Asked().text, "Play the training level?");
  EXPECT_EQ(Asked().yesText, QuestionPanel::DefaultYesText);
  EXPECT_EQ(Asked().noText, QuestionPanel::DefaultNoText);
  EXPECT_EQ(Asked().closeAfterSeconds, -1);
  EXPECT_FALSE(LoadingPanel::IsShown());
}

TEST_F(TrainingSceneControllerTest, YesLoadsTheTrainingSceneInTutorialMode) {
  Asked().onYes();
  EXPECT_EQ(platform::ProductAnalytics::Count("tutorial"), 0u) << "the acceptance is only marked";
  EXPECT_TRUE(LoadingPanel::IsShown());
  EXPECT_EQ(LoadingPanel::ShownType(), LoadingPanel::TypeLoading::NonTransparent);
  EXPECT_EQ(ModeController::ModeGame(), GameMode::Tutorial);
  ASSERT_TRUE(LevelLoader::CurrentLevelLoad());
  EXPECT_EQ(TrainingSceneController::Finished(), 0);
  // Accepting leaves the training open: nothing is stored under this key, while declining writes
  // its value at once.
  EXPECT_FALSE(platform::Storage::Protected().HasKey(TrainingSceneController::FirstJumpKey));
}

TEST_F(TrainingSceneControllerTest, NoSkipsTheTrainingForGood) {
  Asked().onNo();
  // The key and value are spelled out so that a changed spelling in storage fails here.
  EXPECT_EQ(platform::Storage::Protected().GetString("FirstJump"), "jumpTutor");
  // The acceptance and all eight steps are reported skipped.
  ASSERT_EQ(platform::ProductAnalytics::Count("tutorial"), 9u);
  // front() looks at the whole log, so the acceptance has to precede events of other names too.
  EXPECT_EQ(platform::ProductAnalytics::Events().front().Parameter("step_name"), "tutor_accept");
  for (const auto& event : platform::ProductAnalytics::Events()) {
    if (event.name != "tutorial") continue;
    EXPECT_EQ(event.Parameter("is_skipped"), "1") << event.Parameter("step_name");
  }
  EXPECT_EQ(TrainingSceneController::Finished(), 1);
  EXPECT_FALSE(LoadingPanel::IsShown());
  EXPECT_NE(ModeController::ModeGame(), GameMode::Tutorial);
  // Finished for good: the stage, the profile's state, and the garage on its way.
  EXPECT_TRUE(Training::Tutorial::IsFinished());
  EXPECT_EQ(DataTransfer::UserData::TrainingState, 2);
  EXPECT_TRUE(LevelLoader::CurrentLevelLoad());  // the garage load has begun
}

TEST_F(TrainingSceneControllerTest, InitTakesTheStageFromTheTrainingState) {
  using Training::TrainingMainStage;
  // The rows run in order on one shared stage. Rows 1 and 200 expect the stage that the row before
  // them has already set, so reordering changes what they test.
  const std::pair<uint8_t, TrainingMainStage> cases[] = {{0, TrainingMainStage::TrainingScene},
                                                         {1, TrainingMainStage::TrainingScene},
                                                         {2, TrainingMainStage::TrainingFinish},
                                                         {200, TrainingMainStage::TrainingFinish}};
  for (const auto& [state, stage] : cases) {
    DataTransfer::UserData::TrainingState = state;
    Training::Tutorial::Init();
    // The cast prints a number; a uint8_t would be streamed as a character.
    EXPECT_EQ(Training::Tutorial::CurrentStage(), stage) << int(state);
  }
}

}  // namespace
