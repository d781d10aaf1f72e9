// The tutorial stage machine with its element registry and delayed highlight check, and the
// story message box of the cinematic overlay.
#include <gtest/gtest.h>

#include <memory>

#include "bots/story/CinematicEyes.h"
#include "bots/training/Tutorial.h"
#include "core/DateManager.h"
#include "core/EventHandler.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/UIRoot.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"
#include "ui/MenuController.h"

namespace {

using Training::TrainingElement;
using Training::TrainingMainStage;
using Training::Tutorial;
using Training::UIElement;

// Supplies a frame-stepped world and a counter of stage-change events. The world is held by
// pointer so that TearDown can destroy it at a fixed point, before the fixture itself goes.
class TutorialAndStoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();  // input and the mixer run with the frames
    ASSERT_TRUE(DateManager::Instance());  // hosts the end-of-frame check
    // Counts each raise of the event, which lets a test tell a repeated stage from a real change.
    Tutorial::mainStageChange += Listener<>(ListenerKey::Slot(this, 0), [this] { ++stageChanges; });
    world->Step();
  }
  void TearDown() override { world.reset(); }

  std::unique_ptr<platform::TestWorld> world;
  int stageChanges = 0;
};

TEST_F(TutorialAndStoryTest, TheStageComesFromTheTrainingStateAndChangesOnlyToAnotherRecord) {
  EXPECT_EQ(Tutorial::CurrentStage(), TrainingMainStage::None);
  EXPECT_FALSE(Tutorial::IsFinished()) << "before the user data the tutorial is not finished";
  DataTransfer::UserData::TrainingState = 0;
  Tutorial::Init();
  EXPECT_EQ(Tutorial::CurrentStage(), TrainingMainStage::TrainingScene);
  EXPECT_EQ(stageChanges, 1);
  Tutorial::SetStage(TrainingMainStage::TrainingScene);
  EXPECT_EQ(stageChanges, 1) << "the current stage again raises nothing";
  // An accepted None would raise the event too, so the final count of 2 also shows that this call
  // raised nothing.
  Tutorial::SetStage(TrainingMainStage::None);
  EXPECT_EQ(Tutorial::CurrentStage(), TrainingMainStage::TrainingScene) << "None has no record";
  Tutorial::SetStage(TrainingMainStage::TrainingFinish);
  EXPECT_TRUE(Tutorial::IsFinished());
  EXPECT_EQ(stageChanges, 2);
  // 7 selects no stage, so Init keeps TrainingFinish from the call above instead of falling back
  // to None.
  DataTransfer::UserData::TrainingState = 7;
  Tutorial::Init();
  EXPECT_TRUE(Tutorial::IsFinished()) << "a state without a record leaves the stage";
}

TEST_F(TutorialAndStoryTest, ManyElementChangesInOneFrameCauseOneHighlightCheck) {
  std::vector<platform::GameObject*> buttons;
  for (int i = 0; i < 10; ++i) {
    platform::GameObject* button = platform::GameObject::Create("Buy" + std::to_string(i));
    TrainingElement::AddTrainingElement(*button, UIElement::ShopBuy, "Weapon_" + std::to_string(i));
    buttons.push_back(button);
  }
  // Lets the check caused by the ten registrations run first, so the count taken next is a settled
  // one.
  world->Step(2);
  const int before = Tutorial::HighlightChecks();
  // Twenty changes in all, made without a frame between them, so they collapse into the single
  // check at the end of the next frame.
  for (platform::GameObject* button : buttons) button->SetActive(false);
  for (platform::GameObject* button : buttons) button->SetActive(true);
  world->Step();
  EXPECT_EQ(Tutorial::HighlightChecks(), before + 1);
  world->Step(2);
  EXPECT_EQ(Tutorial::HighlightChecks(), before + 1) << "no change, no check";

  // Button 3 already carries an element, so this call changes its type and description in place.
  // The registry stays at 10, with 9 left under ShopBuy.
  TrainingElement::AddTrainingElement(*buttons[3], UIElement::ShopEquip, "Weapon_X");
  std::vector<TrainingElement*> found;
  EXPECT_EQ(TrainingElement::AllElements.size(), 10u) << "registered again, not twice";
  EXPECT_TRUE(TrainingElement::TryGet(UIElement::ShopEquip, found, "Weapon_X"));
  EXPECT_FALSE(TrainingElement::TryGet(UIElement::ShopEquip, found, "weapon_x")) << "descriptions match exactly";
  // Without a description, elements of the type match whatever theirs is. The list still held
  // Weapon_X from the earlier hit, so a size of 9 also shows that results are replaced, not
  // appended.
  EXPECT_TRUE(TrainingElement::TryGet(UIElement::ShopBuy, found));
  EXPECT_EQ(found.size(), 9u);
}

TEST_F(TutorialAndStoryTest, TheLatestGroupWhoseLastElementShowsWinsAndClearsTheEarlierOnes) {
  platform::GameObject* root = platform::GameObject::Create("UI");
  root->AddComponent<platform::UIRoot>();
  platform::GameObject* container = platform::GameObject::Create(MenuController::ContainerName);
  container->GetTransform().SetParent(&root->GetTransform(), false);
  // The highlight needs a container to build in; the child count below is read from it.
  root->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);
  platform::GameObject* shop = platform::GameObject::Create("Shop");
  TrainingElement* shopButton = TrainingElement::AddTrainingElement(*shop, UIElement::Shop, "");
  world->Step(2);

  // This is the tutorial's own record, not a copy, so the groups set here outlast the test unless
  // they are cleared at the end.
  Training::MainTrainingStage* stage = Tutorial::StageRecord(TrainingMainStage::TrainingScene);
  ASSERT_NE(stage, nullptr);
  // Group A needs only Shop. Group B comes later and so has precedence, but it counts only once
  // its last element, ToBattle, is present.
  stage->HighlightedElements = {{Training::HighlightedElement(UIElement::Shop).AddMessage("0001")},
                                {Training::HighlightedElement(UIElement::Shop),
                                 Training::HighlightedElement(UIElement::ToBattle)}};
  // No frame is stepped before the checks, so setting the stage has to apply the highlight by
  // itself.
  Tutorial::SetStage(TrainingMainStage::TrainingScene);
  EXPECT_TRUE(shopButton->IsActive) << "group B's last element is missing: group A shows";
  EXPECT_EQ(container->GetTransform().ChildCount(), 1);

  platform::GameObject* battle = platform::GameObject::Create("ToBattle");
  TrainingElement::AddTrainingElement(*battle, UIElement::ToBattle, "");
  world->Step(2);
  // Asks for the check directly. ToBattle is registered by now, so the later group B qualifies and
  // takes over from A.
  stage->CheckHighlight();
  EXPECT_TRUE(battle->GetComponent<TrainingElement>()->IsActive) << "group B shows now";
  stage->HighlightedElements.clear();
}

TEST_F(TutorialAndStoryTest, ANewStoryMessageReplacesARunningOneWithoutEndingIt) {
  platform::GameObject* root = platform::GameObject::Create("MissionUI");
  root->AddComponent<platform::UIRoot>();
  CinematicEyes* eyes = CinematicEyes::Instance();
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(CinematicEyes::Instance(), eyes) << "one overlay per scene";
  StoryMessage* box = eyes->storyMessage.Get();
  ASSERT_NE(box, nullptr);

  // The arguments are the text, the seconds on screen and the index of the portrait.
  box->ShowMessage("The first line", 2.0f, 0);
  EXPECT_TRUE(box->message->ActiveSelf());
  EXPECT_TRUE(box->portraits[0]->ActiveSelf());
  world->RunFor(0.5);
  box->ShowMessage("The second line", 1.0f, 7);
  EXPECT_EQ(box->messageText->Text(), "The second line");
  EXPECT_FALSE(box->portraits[0]->ActiveSelf()) << "a number outside the list shows no portrait";
  // Times from the second message: at 0.9 s it still shows, at 1.2 s its 1 s is over and the box
  // is hidden, and at 1.7 s the half-second tail has passed too. The first message alone would
  // have hidden only at 1.5 s and ended at 2.0 s on this clock, so the flag seen at 1.7 s comes
  // from the second.
  world->RunFor(0.9);
  EXPECT_FALSE(StoryMessage::messageSkipped) << "the first message was replaced, not ended";
  world->RunFor(0.3);
  EXPECT_FALSE(box->message->ActiveSelf());
  EXPECT_FALSE(StoryMessage::messageSkipped) << "half a second of tail after the box hides";
  world->RunFor(0.5);
  EXPECT_TRUE(StoryMessage::messageSkipped);

  box->ShowMessage("Skip me", 5.0f, -1);
  // Showing a message lowers the flag again, so a sequence waiting on it does not run on from the
  // previous message's end.
  EXPECT_FALSE(StoryMessage::messageSkipped);
  // Raises the flag with no frame and no tail, unlike a message that runs out.
  box->SkipMessage();
  EXPECT_TRUE(StoryMessage::messageSkipped) << "a skip releases waiting sequences at once";
  // After this the box ignores new messages: the call below leaves it hidden.
  box->Deactivate();
  box->ShowMessage("Silenced", 5.0f, -1);
  EXPECT_FALSE(box->message->ActiveSelf());
}

TEST_F(TutorialAndStoryTest, TheLetterboxBarsReachTheirEndsOnTheSharedTimer) {
  platform::GameObject* root = platform::GameObject::Create("MissionUI");
  root->AddComponent<platform::UIRoot>();
  CinematicEyes* eyes = CinematicEyes::Instance();
  ASSERT_NE(eyes, nullptr);
  eyes->SetState(true);
  world->RunFor(0.5);
  // Compared for exact equality, so the animation has to finish on the end value itself and not
  // merely near it.
  EXPECT_EQ(eyes->anchorUp, eyes->veko_up.cinematic);
  EXPECT_EQ(eyes->anchorDown, eyes->veko_down.cinematic);
  // Both calls fall in one frame, so the closing starts while the opening has barely begun. The
  // later call has to win; an opening that kept running would leave the bars active.
  eyes->SetState(true);
  eyes->SetState(false);
  world->RunFor(0.5);
  EXPECT_FALSE(eyes->veko_up.rect->GetGameObject().ActiveSelf()) << "the second animation ends with hidden bars";
  EXPECT_FALSE(eyes->veko_down.rect->GetGameObject().ActiveSelf());
}

}  // namespace
