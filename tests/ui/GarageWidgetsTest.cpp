// The small shared interface pieces: the toast line, the level-up panel, the garage main
// screen, the level lock, the counting label, the long-text splitter and the garage's menu
// animation events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "builder/SoundPlayer.h"
#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "platform/engine/TestWorld.h"
#include "tasks/AchievementController.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resource/Resources.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITable.h"
#include "rooms/GameMode.h"
#include "server/userdata/UserData.h"
#include "shop/PanelUserCurrency.h"
#include "social/NewsController.h"
#include "tasks/SoftTaskController.h"
#include "ui/DisableByLevel.h"
#include "ui/GlobalMessage.h"
#include "ui/LabelCountAnimator.h"
#include "ui/LargeLabelUI.h"
#include "ui/LevelUpPanel.h"
#include "ui/MainMenuAnimationController.h"
#include "ui/MainScreenController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"

namespace {

// Checks the garage's small widgets on objects built by hand, with no scene loaded. A test creates
// the objects, fills the widget's fields, steps the world so the widget wakes, then calls it or
// lets time run and reads back labels, active flags and tweens. Player level, config entries,
// unlock counts and played sounds live in statics outside the world, so the shared core state is
// reset before and after each test. Order matters throughout: what a widget reads on waking has to
// be set before the first step.
class GarageWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreReset::ResetAll();
    platform::Resources::Reset();
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::Resources::Reset();
    // The level lock test writes an entry into this shared table. Clearing it keeps that entry
    // from deciding the minimum level in a later test of the same process.
    ConfigLoader::ConfigData().clear();
  }

  // Puts a label on a new object of its own. Without a parent the object stays on its own in the
  // world, which suits widgets that hold their label by reference; with one it can be found by a
  // search through the parent's children.
  static platform::UILabel* Label(const std::string& name, platform::GameObject* parent = nullptr) {
    platform::GameObject* object = platform::GameObject::Create(name);
    if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object->AddComponent<platform::UILabel>();
  }

  // A plain member, so it is built before SetUp and destroyed after TearDown; both resets run
  // while the world still exists.
  platform::TestWorld world;
};

// Follows one line through two overlapping texts. A text shown for 2.0 s stays up 2.3 s, the extra
// 0.3 s being the slide in, and then slides out for another 0.3 s.
TEST_F(GarageWidgetsTest, ASecondToastReplacesTheFirstAndStaysItsFullTime) {
  // Built inactive, as a scene is: the toast wakes with its parts in place.
  platform::GameObject* root = platform::GameObject::Create("Toast");
  root->SetActive(false);
  platform::GameObject* line = platform::GameObject::Create("Line");
  line->GetTransform().SetParent(&root->GetTransform(), false);
  line->SetActive(false);
  auto* mover = line->AddComponent<platform::TweenPosition>();
  mover->to = glm::vec3(0, -100, 0);
  auto* toast = root->AddComponent<GlobalMessage>();
  toast->_messageObject = line;
  toast->_message = Label("Text", line);
  toast->_mover = mover;
  root->SetActive(true);
  world.Step();
  ASSERT_EQ(GlobalMessage::Instance(), toast);
  // The test set only the tween's target, so this duration was written by the toast when it woke.
  EXPECT_FLOAT_EQ(mover->duration, GlobalMessage::DEFAULT_DURATION);
  // A second toast destroys itself while the first lives.
  platform::Ref<platform::GameObject> other(platform::GameObject::Create("Other"));
  other->AddComponent<GlobalMessage>();
  world.Step();
  // The Ref reads as empty once its object is destroyed; a raw pointer could not be tested after
  // that.
  EXPECT_FALSE(other);
  EXPECT_EQ(GlobalMessage::Instance(), toast);

  PropManager::SendGlobalMessage("first", 2.0f);
  EXPECT_TRUE(line->ActiveSelf());
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(mover->Factor(), 1.0f) << "slid in after 0.3 s";
  // Called halfway through the first text, which began 0.5 s ago and would end 1.8 s from now.
  toast->ShowMessage("second", 2.0f);
  EXPECT_EQ(toast->_message->Text(), "second");
  EXPECT_FLOAT_EQ(mover->Factor(), 0.0f) << "the slide starts again";
  world.RunFor(2.2);  // 0.1 s before the second text's 2.3 s are up
  // By now 2.7 s have passed since the first text began, beyond its own 2.3 s. A timer left
  // running from it would already have hidden the line.
  EXPECT_TRUE(line->ActiveSelf()) << "the first text's time does not end the second";
  // The 0.1 s reaches the end of the second text, the slide out takes 0.3 s, and 0.05 s is left as
  // a margin for whole frames.
  world.RunFor(0.1 + 0.35);
  EXPECT_FALSE(line->ActiveSelf()) << "slid out and hidden";
  EXPECT_FLOAT_EQ(mover->Factor(), 0.0f);
}

// Separates what happens at each showing from what happens once per level: the fanfare and the
// task report repeat, the payment and the unlock do not.
TEST_F(GarageWidgetsTest, TheLevelUpPanelPaysALevelOnceHoweverOftenItShows) {
  platform::GameObject* menus = platform::GameObject::Create("UI");
  menus->AddComponent<MenuController>();
  // The controller has to wake before the first open event, because the lambda below reads its
  // Instance.
  world.Step();
  DataTransfer::UserData::Level = 3;
  // Opens the panel by event, as game code would, then picks it out of the open menus by type. It
  // returns null when the panel did not open, which the assertions after each call rely on.
  auto show = [&] {
    MenuEvents::OpenMenuEvent(MenuType::LevelUpPanel);
    for (MenuBase* menu : MenuController::Instance()->GetOpenedMenus()) {
      if (auto* panel = dynamic_cast<LevelUpPanel*>(menu)) return panel;
    }
    return static_cast<LevelUpPanel*>(nullptr);
  };
  LevelUpPanel* panel = show();
  ASSERT_NE(panel, nullptr);
  // A level whose rewards are 0 still shows "+0", plays the fanfare and reports the task.
  EXPECT_EQ(panel->_levelText->Text(), "3");
  for (const auto* label : {panel->_coinsPlusText.Get(), panel->_energyPlusText.Get(), panel->_keyPlusText.Get()})
    EXPECT_EQ(label->Text(), "+0");
  EXPECT_EQ(AchievementController::Unlocks(AchievementType::Level), 1);

  panel->Close();
  // These frames let the closing finish, so the next call is a second showing and not the same one
  // still open.
  world.Step(2);
  ASSERT_NE(show(), nullptr);
  EXPECT_EQ(AchievementController::Unlocks(AchievementType::Level), 1) << "shown again: not paid again";
  EXPECT_EQ(SoundPlayer::Played(), (std::vector<Sound::Track>{Sound::Track::Fanfares, Sound::Track::Fanfares}));
  const SoftTaskController::Progress reached = SoftTaskController::ProgressOf(SoftTask::Type::ReachLevel);
  EXPECT_EQ(reached.reports, 2);
  // Each report carries the level reached, so two showings at level 3 add up to 3 + 3 = 6.
  EXPECT_EQ(reached.amount, 6);

  DataTransfer::UserData::Level = 4;
  // Uses a panel that was never placed in the world. The result tells whether the level paid, and
  // having paid level 3 does not count against level 4.
  EXPECT_TRUE(LevelUpPanel().SetLevelBonusToPlayer(4)) << "a new level pays";
}

// The screen owns two groups of objects, and the currency bar goes with the main one. Leaving the
// main group by either route, crafting or the battle chest, must hide the bar too.
TEST_F(GarageWidgetsTest, TheMainScreenSwitchesGroupsWithTheCurrencyBarAndShowsTheNewsCount) {
  platform::GameObject* screenObject = platform::GameObject::Create("MainScreen");
  platform::GameObject* main = platform::GameObject::Create("Main");
  platform::GameObject* build = platform::GameObject::Create("Build");
  platform::GameObject* badge = platform::GameObject::Create("News");
  Label("Count", badge);
  platform::GameObject* console = platform::GameObject::Create("Console");
  auto* screen = screenObject->AddComponent<MainScreenController>();
  screen->_main = {platform::Ref<platform::GameObject>(main)};
  screen->_building = {platform::Ref<platform::GameObject>(build)};
  screen->_newsNotification = badge;
  screen->_buttonDevConsole = console;
  world.Step();
  ASSERT_EQ(MainScreenController::Instance(), screen);
  // The test never sets this field, so the screen supplied the bar itself while waking.
  ASSERT_TRUE(screen->_currencyPanel);
  platform::GameObject* bar = &screen->_currencyPanel->GetGameObject();
  EXPECT_EQ(screen->_currencyPanel->Shown(),
            (std::vector<CurrencyType>{CurrencyType::ENERGY, CurrencyType::COINS, CurrencyType::UPGRADE_POINTS}));
  EXPECT_FALSE(console->ActiveSelf()) << "no console button outside debug";

  // The switches are static and find their screen through Instance, which is why the step and the
  // check of Instance come first.
  MainScreenController::SwitchToCraft();
  EXPECT_EQ(screen->_state, MainScreenController::State::BUILD);
  EXPECT_FALSE(main->ActiveSelf());
  EXPECT_TRUE(build->ActiveSelf());
  EXPECT_FALSE(bar->ActiveSelf());
  MainScreenController::SwitchToGarage();
  EXPECT_EQ(screen->_state, MainScreenController::State::MAIN);
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_FALSE(build->ActiveSelf());
  EXPECT_TRUE(bar->ActiveSelf());
  screen->OnBattleChest();
  EXPECT_FALSE(main->ActiveSelf());
  EXPECT_FALSE(bar->ActiveSelf());

  // Nothing has raised the news count yet, so the badge hides; a count of 4 then shows it with
  // that number on the label among its children.
  screen->UpdateNewsNotifications();
  EXPECT_FALSE(badge->ActiveSelf());
  NewsController::showAlertNewsCount = 4;
  screen->UpdateNewsNotifications();
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_EQ(badge->GetComponentInChildren<platform::UILabel>()->Text(), "4");
}

// The lock takes its own minimum level when that is above 0 and otherwise the configured one of
// its game mode. Level 4 against 5 and level 6 against the mode's 7 are locked; level 7 against 7
// is open, since reaching the minimum is enough.
TEST_F(GarageWidgetsTest, TheLevelLockOpensAtTheLevelItNeeds) {
  struct Case {
    int minimumLevel;
    DisableByLevel::TextType textType;
    int level;
    bool locked;
    std::string label;
  };
  // The key ends in the mode's number, so it matches only a lock whose modeNum is that same mode.
  ConfigLoader::ConfigData()["MinimumLevel" + std::to_string(static_cast<int>(GameMode::Team_Battle))] = "7";
  for (const Case& c : {Case{5, DisableByLevel::TextType::Full, 4, true, "5 0400"},
                        Case{0, DisableByLevel::TextType::Full, 6, true, "0058 7"},
                        Case{0, DisableByLevel::TextType::Short, 7, false, "7 0400"}}) {
    // Set before the step, because the lock compares levels when it wakes.
    DataTransfer::UserData::Level = static_cast<uint8_t>(c.level);
    platform::GameObject* control = platform::GameObject::Create("Mode");
    platform::GameObject* lockMark = platform::GameObject::Create("Lock");
    auto* sprite = control->AddComponent<platform::UISprite>();
    auto* button = control->AddComponent<platform::UIButton>();
    auto* lock = control->AddComponent<DisableByLevel>();
    lock->levelLabel = Label("Needs");
    lock->textType = c.textType;
    lock->modeNum = static_cast<int>(GameMode::Team_Battle);
    lock->minimumLevel = c.minimumLevel;
    lock->enableIfNoLevelGOs = {platform::Ref<platform::GameObject>(lockMark)};
    lock->alphaReduseIfNoLevelGOs = {platform::Ref<platform::UISprite>(sprite)};
    lock->switchButtonsEnabled = {platform::Ref<platform::UIButton>(button)};
    world.Step();
    const std::string what = c.label;
    EXPECT_EQ(lockMark->ActiveSelf(), c.locked) << what;
    EXPECT_FLOAT_EQ(sprite->Alpha(), c.locked ? DisableByLevel::LockedAlpha : 1.0f) << what;
    EXPECT_EQ(button->IsEnabled(), !c.locked) << what;
    // The text is written in the open case as well, so the label is not a sign of being locked.
    EXPECT_EQ(lock->levelLabel->Text(), c.label) << what;
    // Only the case with its own minimum of 5 goes on. No frame passes between the event and the
    // checks, so the lock must react inside the event call.
    if (c.minimumLevel > 0) {
      DataTransfer::UserData::Level = static_cast<uint8_t>(c.minimumLevel);
      Events::OnNewLevel(c.minimumLevel);
      EXPECT_FALSE(lockMark->ActiveSelf()) << "a new level unlocks at once";
      EXPECT_TRUE(button->IsEnabled());
    }
    // Removes this case's lock at once, before the next case changes the player level.
    platform::Object::DestroyImmediate(control);
  }
}

// Counting by 3 from 10 splits 0.7 s into three steps of about 0.233 s. The text turns yellow
// before the last number arrives and goes back to white after it.
TEST_F(GarageWidgetsTest, TheCountingLabelCountsUpTurnsYellowAndSettles) {
  platform::UILabel* label = Label("Number");
  label->SetText("10");
  auto* counter = label->GetGameObject().AddComponent<LabelCountAnimator>();
  world.Step();
  // With one argument the start is read from the label's text, so 3 is an amount to add: 10
  // becomes 13.
  ASSERT_TRUE(counter->StartAnimation(3));
  const glm::vec4 white(1.0f);
  const glm::vec4 yellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
  struct Probe {
    double after;  // seconds since the last probe
    std::string text;
    glm::vec4 color;
  };
  const double step = 0.7 / 3;
  // The first probe falls half a step in and the next three a full step apart, so each reads the
  // middle of a step and rounding to whole frames cannot move it onto a neighbouring number.
  for (const Probe& p : std::vector<Probe>{{step * 0.5, "10", white},
                                           {step, "11", white},
                                           {step, "12", yellow},
                                           {step, "13", yellow},
                                           {0.5, "13", white}}) {
    world.RunFor(p.after);
    EXPECT_EQ(label->Text(), p.text);
    EXPECT_EQ(label->color, p.color) << p.text;
  }
  EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(1.0f));

  counter->StartAnimation(13, 13);
  // Enlarged after the start, so only the animation's own settling can bring the scale back to 1.
  label->GetTransform().SetLocalScale(glm::vec3(2.0f));
  world.RunFor(0.55);
  EXPECT_EQ(label->Text(), "13");
  EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(1.0f)) << "from = to only settles";

  // The capture has to exist before the call whose message it looks for.
  platform::LogCapture log;
  label->SetText("x12");
  EXPECT_FALSE(counter->StartAnimation(1));
  EXPECT_TRUE(log.Contains("is not a number"));
}

TEST_F(GarageWidgetsTest, ALongTextBecomesOneLabelPerLineEmptyOnesKept) {
  auto* table = platform::GameObject::Create("Table")->AddComponent<platform::UITable>();
  platform::UILabel* line = Label("Line");
  // The template stays hidden and outside the table. Only its copies become children there, and
  // each must be switched on, as the loop checks.
  line->GetGameObject().SetActive(false);
  auto* text = platform::GameObject::Create("Long")->AddComponent<LargeLabelUI>();
  text->table = table;
  text->label = line;
  text->text = "one\n\ntwo\nthree";
  world.Step();
  std::vector<std::string> lines;
  for (int i = 0; i < table->GetTransform().ChildCount(); ++i) {
    platform::GameObject& copy = table->GetTransform().GetChild(i)->GetGameObject();
    EXPECT_TRUE(copy.ActiveSelf());
    lines.push_back(copy.GetComponent<platform::UILabel>()->Text());
  }
  // Two line feeds in a row leave an empty entry between them, so three feeds give four labels, in
  // the order of the text.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two", "three"}));
}

TEST_F(GarageWidgetsTest, TheMenuAnimationShakesTheCameraByTwiceTheAmountAndRestartsEffects) {
  platform::GameObject* garage = platform::GameObject::Create("Garage");
  auto* shaker = platform::GameObject::Create("Camera")->AddComponent<platform::TweenRotation>();
  shaker->from = glm::vec3(5, 0, 0);
  shaker->to = glm::vec3(9, 9, 9);
  auto* laser = platform::GameObject::Create("Laser")->AddComponent<platform::ParticleSystem>();
  // Started before the component wakes, so finding it stopped after the step shows that waking
  // stops it.
  laser->Play();
  auto* animation = garage->AddComponent<MainMenuAnimationController>();
  animation->_shaker = shaker;
  animation->_laserFlash = laser;
  world.Step();
  EXPECT_EQ(shaker->to, shaker->from) << "at rest until shaken";
  EXPECT_FALSE(laser->IsPlaying());
  animation->ShakeCamera(3.0f);
  // The target is twice the amount, 2 * 3 = 6, and is not added to the 5 in from.
  EXPECT_FLOAT_EQ(shaker->to.x, 6.0f);
  EXPECT_TRUE(shaker->IsPlaying());
  EXPECT_FLOAT_EQ(shaker->Factor(), 0.0f);
  animation->StartLaserFlash();
  EXPECT_TRUE(laser->IsPlaying());
  animation->ShootShotgun();  // no effect set: nothing to do
}

}  // namespace
