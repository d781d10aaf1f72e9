// The options screen's rename on its price ladder (the probe before a paid rename, the
// refusals before any question or payment), its resolution setting, and the name entry's
// proposed name and its close that always sends the profile set-up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/Events.h"
#include "platform/render/Screen.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UIPanel.h"
#include "server/HostNameProbe.h"
#include "social/BadWordsHandler.h"
#include "server/userdata/UserData.h"
#include "tasks/SocialServicesConnection.h"
#include "tests/server/grants/GrantsFixture.h"
#include "tests/support/CleanRun.h"
#include "ui/EnterNamePanel.h"
#include "ui/MenuEvents.h"
#include "ui/QuestionPanel.h"
#include "ui/options/UI_PanelOptions.h"

namespace {

// A lookup that ends at once, resolved or failed.
class FixedLookup : public HostLookup {
 public:
  explicit FixedLookup(bool resolves) : resolves_(resolves) {}
  bool Begin(const std::string&) override { return true; }
  Status Poll() override { return resolves_ ? Status::Resolved : Status::Failed; }

 private:
  bool resolves_;
};

class OptionsAndNameTest : public GrantsFixture {
 protected:
  void SetUp() override {
    GrantsFixture::SetUp();
    DataTransfer::UserData::Name = "Rookie";
    DataTransfer::UserData::Energy = 100;
    HostNameProbe::SetLookup(std::make_unique<FixedLookup>(true));
  }

  template <typename Panel>
  Panel* Make() {
    platform::GameObject* root = platform::GameObject::Create(Panel::PanelName);
    root->AddComponent<platform::UIPanel>();
    root->AddComponent<Panel>();
    Panel::BuildResource(*root);
    world->Step();
    return root->GetComponent<Panel>();
  }

  // Types the name, presses rename and answers the question yes; frames for the probe.
  void Rename(UI_PanelOptions& options, const std::string& name) {
    const size_t asked = QuestionPanel::Questions().size();
    options.nameField->SetValue(name);
    options.OnChangeNameClick();
    if (QuestionPanel::Questions().size() == asked) return;
    const std::function<void()> yes = QuestionPanel::Questions().back().onYes;
    ASSERT_TRUE(yes);
    yes();
    world->Step(3);
  }
};

TEST_F(OptionsAndNameTest, RenamesFollowTheLadderAndRefusedNamesAreNeverCharged) {
  ConfigLoader::ConfigData()["ChangeNamePrices"] = "[0,10,50]";
  BadWordsHandler::SetWords({"badword"});
  UI_PanelOptions* options = Make<UI_PanelOptions>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->_currentNamePrice, 0);
  struct Step {
    std::string name;
    int price;
  };
  // Free, 10, 50, then 50 for every later rename.
  DataTransfer::UserData::Energy = 200;
  int gems = 200;
  for (const Step& step : {Step{"Ace", 0}, Step{"Bolt", 10}, Step{"Comet", 50}, Step{"Dash", 50}}) {
    Rename(*options, step.name);
    gems -= step.price;
    EXPECT_EQ(std::string(DataTransfer::UserData::Name), step.name);
    EXPECT_EQ(DataTransfer::UserData::Energy, gems) << step.name;
  }
  EXPECT_EQ(DataTransfer::UserData::NameChanged, 4);
  EXPECT_EQ(options->_currentNamePrice, 50);

  // Refused before the question: the same name, markup only, a bad word hidden by markup.
  const size_t asked = QuestionPanel::Questions().size();
  for (const std::string& typed : {std::string("Dash"), std::string("[ff0000][-]  "), std::string("b[ff0000]adword")}) {
    options->nameField->SetValue(typed);
    options->OnChangeNameClick();
  }
  EXPECT_EQ(QuestionPanel::Questions().size(), asked);
  EXPECT_EQ(DataTransfer::UserData::Energy, gems);
  EXPECT_EQ(std::string(DataTransfer::UserData::Name), "Dash");

  // No internet: the input shows the name again, nothing is paid or renamed.
  HostNameProbe::SetLookup(std::make_unique<FixedLookup>(false));
  DataTransfer::UserData::Energy = 60;
  Rename(*options, "Echo");
  world->Step(10);
  EXPECT_EQ(DataTransfer::UserData::Energy, 60);
  EXPECT_EQ(std::string(DataTransfer::UserData::Name), "Dash");
  EXPECT_EQ(options->nameField->Value(), "Dash");
  EXPECT_EQ(DataTransfer::UserData::NameChanged, 4);
}

TEST_F(OptionsAndNameTest, AnUnreadableLadderUsesTheDefaultPrices) {
  for (const char* ladder : {"not a list", "[]", "[5, \"x\"]"}) {
    ConfigLoader::ConfigData()["ChangeNamePrices"] = ladder;
    EXPECT_EQ(UI_PanelOptions::NamePrices({0, 10, 50, 100, 300}), (std::vector<int>{0, 10, 50, 100, 300})) << ladder;
  }
}

TEST_F(OptionsAndNameTest, TheReducedResolutionIsAShareOfTheFullOneAndTellsTheHud) {
  platform::Storage::Protected().SetVector2("MaxResolution", glm::vec2(2000.0f, 1000.0f));
  std::vector<std::string> heard;
  Events::OnChangeResolution += {ListenerKey::Slot(this, 0), [&heard](int w, int h) {
                                   heard.push_back(std::to_string(w) + "x" + std::to_string(h));
                                 }};
  Events::onChangeControl += {ListenerKey::Slot(this, 1), [&heard] { heard.push_back("controls"); }};
  UI_PanelOptions::SetResolution(2);
  EXPECT_EQ(platform::Screen::Width(), 800);
  EXPECT_EQ(platform::Screen::Height(), 400);
  EXPECT_EQ(heard, (std::vector<std::string>{"800x400", "controls"}));
  UI_PanelOptions::SetResolution(1);
  EXPECT_EQ(platform::Screen::Width(), 1200);
  UI_PanelOptions::SetResolution(0);
  EXPECT_EQ(platform::Screen::Width(), 2000);
  Events::OnChangeResolution.Remove(ListenerKey::Slot(this, 0));
  Events::onChangeControl.Remove(ListenerKey::Slot(this, 1));
}

TEST_F(OptionsAndNameTest, TheNameEntryProposesAUsableNameAndItsBackKeyStillSendsTheSetUp) {
  DataTransfer::UserData::Name = "[ff0000][-] ";  // the desktop connection proposes the profile name
  EnterNamePanel* entry = Make<EnterNamePanel>();
  // No menu stack here: the panel is shown by hand.
  entry->DoShow(std::make_shared<MenuParams>());
  const std::string proposed = entry->nameField->Value();
  EXPECT_FALSE(proposed.empty()) << "a name of colour tags only is replaced by a generated one";
  EXPECT_EQ(proposed.find('['), std::string::npos);
  EXPECT_EQ(std::string(DataTransfer::UserData::Name), proposed);

  entry->nameField->SetValue("   ");
  entry->OnClose();
  EXPECT_TRUE(entry->wrongName->ActiveSelf()) << "a blank name is refused";
  const size_t before = sent.size();
  entry->TryClose();  // the back key
  ASSERT_GT(sent.size(), before);
  EXPECT_EQ(sent.back().Path(), "api/User/Setup");
  std::string fields;
  for (const std::string& name : sent.back().FieldNames()) fields += sent.back().Field(name) + "\n";
  EXPECT_NE(fields.find(proposed), std::string::npos) << "the shown name is set up: " << fields;
}

}  // namespace
