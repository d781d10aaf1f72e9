#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ScriptedPlayer.h"
#include "bots/training/TrainingSceneController.h"
#include "platform/object/World.h"
#include "platform/ui/UI.h"
#include "ui/EnterNamePanel.h"
#include "ui/PrivacyPolicyPanel.h"
#include "ui/QuestionPanel.h"
#include "ui/RespawnPanel.h"
#include "ui/SocialServicePanel.h"

namespace {

platform::GameObject* Child(platform::GameObject* parent, const char* name) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

// A screen of one root and the player's actions on it, reset before and after.
class ScriptedPlayerScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::UI::Reset();
    root = platform::GameObject::Create("GarageUI");
    root->AddComponent<platform::UIRoot>();
  }
  void TearDown() override {
    platform::World::Reset();
    platform::UI::Reset();
  }
  platform::UIButton* Button(platform::GameObject* panel, const char* name, int& presses) {
    auto* button = Child(panel, name)->AddComponent<platform::UIButton>();
    button->onClick.push_back([&presses] { ++presses; });
    return button;
  }
  bool Did(const ScriptedPlayer& player, const std::string& action) const {
    return std::find(player.Actions().begin(), player.Actions().end(), action) != player.Actions().end();
  }

  platform::GameObject* root = nullptr;
};

}  // namespace

// Each panel the player answers with one button: pressed on the second frame it shows, once.
TEST_F(ScriptedPlayerScreen, PressesEachAnsweredButtonOnItsSecondFrame) {
  struct Case {
    const char* panel;
    const char* button;
    const char* action;
  };
  for (const Case& c : {Case{PrivacyPolicyPanel::PanelName, PrivacyPolicyPanel::AcceptButton, "accepts the privacy policy"},
                        Case{QuestionPanel::PanelName, QuestionPanel::NoButton, "answers no to the question"},
                        Case{"Panel_OfferPack", "ButtonClose", "takes the daily gift"},
                        Case{SocialServicePanel::PanelName, SocialServicePanel::CloseButton, "declines the games-service prompt"},
                        Case{"Panel_NewLevel", "ButtonClose", "closes the new level's panel"}}) {
    SetUp();
    int presses = 0;
    platform::GameObject* panel = Child(root, c.panel);
    // A press hides the panel, as the game's panels close.
    Button(panel, c.button, presses)->onClick.push_back([panel] { panel->SetActive(false); });
    ScriptedPlayer player;
    player.Frame();
    EXPECT_EQ(presses, 0) << c.panel << ": seen once";
    player.Frame();
    player.Frame();
    EXPECT_EQ(presses, 1) << c.panel;
    EXPECT_TRUE(Did(player, c.action)) << c.panel;
  }
}

// The name panel: the player types its own name over the proposed one, then confirms it.
TEST_F(ScriptedPlayerScreen, TypesItsNameOverTheProposedOneThenConfirms) {
  platform::GameObject* panel = Child(root, EnterNamePanel::PanelName);
  auto* input = Child(panel, EnterNamePanel::InputName)->AddComponent<platform::UIInput>();
  input->SetValue("Player123");
  int confirms = 0;
  auto* ok = Child(panel, EnterNamePanel::OkButton)->AddComponent<platform::UIButton>();
  ok->onClick.push_back([&confirms] { ++confirms; });
  ScriptedPlayer player("Rookie");
  player.Frame();
  player.Frame();
  EXPECT_EQ(input->Value(), "Rookie");
  EXPECT_EQ(confirms, 0);
  player.Frame();
  EXPECT_EQ(confirms, 1);
  EXPECT_TRUE(Did(player, "types the name Rookie"));
  EXPECT_TRUE(Did(player, "confirms the name"));
}

// A player who came for the training answers yes only where the question panel shows the
// training question's text; another question it answers no.
TEST_F(ScriptedPlayerScreen, AnswersYesOnlyToTheTrainingQuestion) {
  for (const bool training : {true, false}) {
    SetUp();
    int yes = 0;
    int no = 0;
    platform::GameObject* panel = Child(root, QuestionPanel::PanelName);
    const std::string text = training ? platform::Localization::Get(Training::TrainingSceneController::AskForTrainingKey)
                                      : std::string("Leave the party?");
    Child(panel, "Text")->AddComponent<platform::UILabel>()->SetText(text);
    Button(panel, QuestionPanel::YesButton, yes);
    Button(panel, QuestionPanel::NoButton, no);
    ScriptedPlayer player;
    player.AcceptTraining();
    player.Frame();
    player.Frame();
    EXPECT_EQ(yes, training ? 1 : 0) << text;
    EXPECT_EQ(no, training ? 0 : 1) << text;
  }
}

// The battle HUD's root is "UI Root": the player sees the respawn button under it and presses
// it once it has seen it on two frames and the countdown has let it work.
TEST(ScriptedPlayer, PressesTheRespawnButtonUnderARootWhoseNameHoldsASpace) {
  platform::World::Reset();
  platform::UI::Reset();
  platform::GameObject* hud = platform::GameObject::Create("UI Root");
  hud->AddComponent<platform::UIRoot>();
  auto* button = Child(Child(hud, RespawnPanel::PanelName), RespawnPanel::RespawnButton)->AddComponent<platform::UIButton>();
  int presses = 0;
  button->onClick.push_back([&] { ++presses; });
  button->SetIsEnabled(false);

  ScriptedPlayer player;
  player.Frame();
  player.Frame();
  EXPECT_EQ(presses, 0) << "the countdown still runs";
  button->SetIsEnabled(true);
  player.Frame();
  EXPECT_EQ(presses, 1);
  EXPECT_NE(std::find(player.Actions().begin(), player.Actions().end(), "presses respawn"), player.Actions().end());
  platform::World::Reset();
  platform::UI::Reset();
}
