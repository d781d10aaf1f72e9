// The settings screen's toggles, drop-down pickers and language tab, opened through a real menu
// stack and answered as a player would (clicks and choices by path): what each reads from an
// empty store, what a change writes, and the effects message that only a change in battle shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "combat/weapons/AutofireController.h"
#include "core/Events.h"
#include "core/GameModules.h"
#include "core/quality/QualityEffectsController.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/render/Screen.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "rooms/ModeController.h"
#include "server/library/Settings.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/GlobalMessage.h"
#include "ui/MenuEvents.h"
#include "ui/options/OptionPickers.h"
#include "ui/options/OptionsLanguageTab.h"
#include "ui/options/UI_PanelOptions.h"
#include "ui/options/Wiz_ButtonTrigger.h"

namespace {

using testsupport::MenuStack;
using Toggle = Wiz_ButtonTrigger::ButtonType;
using Vantor::Enums::Language;

// Fixture that stands up a running client for one test: the real localisation table, a world, the
// platform wiring, the installed game modules, a menu stack and a toast. A test opens the settings
// panel through the menu event, finds a control in the panel's object tree, and answers it by
// path. It then checks the control, the storage and the static game state together, because one
// click has to reach all of them.
class OptionControlsTest : public ::testing::Test {
 protected:
  // The order matters: the texts and their language are in place before any object that might show
  // them, and the world exists before the wiring, the modules, the stack and the toast. A failed
  // assertion here makes gtest skip the test body, so a missing table doesn't surface later as
  // wrong labels.
  void SetUp() override {
    std::ifstream file(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "Localization.csv", std::ios::binary);
    std::stringstream csv;
    csv << file.rdbuf();
    ASSERT_TRUE(platform::Localization::RegisterBuiltIn(csv.str()));
    platform::Localization::SetLanguage("English");
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    // The stack is an optional because gtest constructs the fixture's members before SetUp runs,
    // when there is no world yet; it is built only at this point.
    stack.emplace();
    MakeToast();
    world->Step();
  }
  void TearDown() override { world.reset(); }

  // Raises the same menu event for a first and a repeated opening, then runs two frames before
  // asking the stack for the panel. Callers assert on the result, since it may be null.
  UI_PanelOptions* OpenOptions() {
    MenuEvents::OpenMenuEvent(MenuType::Settings);
    world->Step(2);
    return stack->Opened<UI_PanelOptions>();
  }

  // Gives the first toggle of that kind under the panel, or null when there is none. The lookup
  // runs afresh on each call, so it also works on a panel opened a second time.
  static Wiz_ButtonTrigger* ToggleOf(UI_PanelOptions& options, Toggle type) {
    for (auto* toggle : options.GetGameObject().GetComponentsInChildren<Wiz_ButtonTrigger>())
      if (toggle->buttonType == type) return toggle;
    return nullptr;
  }

  template <typename Component>
  static Component* Find(UI_PanelOptions& options) {
    return options.GetGameObject().GetComponentInChildren<Component>();
  }

  // The toast line the effects message goes to.
  void MakeToast() {
    platform::GameObject* root = platform::GameObject::Create("Toast");
    // The root stays inactive until the line and the label are assigned, so GlobalMessage first
    // becomes active with both references set.
    root->SetActive(false);
    platform::GameObject* line = platform::GameObject::Create("Line");
    line->GetTransform().SetParent(&root->GetTransform(), false);
    auto* text = platform::GameObject::Create("Text");
    text->GetTransform().SetParent(&line->GetTransform(), false);
    auto* toast = root->AddComponent<GlobalMessage>();
    toast->_messageObject = line;
    toast->_message = text->AddComponent<platform::UILabel>();
    root->SetActive(true);
    // Kept so that a test can read the message, or blank it before checking that nothing new was
    // written.
    toastText = toast->_message;
  }

  std::unique_ptr<platform::TestWorld> world;
  std::optional<MenuStack> stack;
  platform::Ref<platform::UILabel> toastText;
};

TEST_F(OptionControlsTest, TogglesShowTheirDefaultsAndAClickWritesTheirSetting) {
  UI_PanelOptions* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  struct Case {
    Toggle type;
    bool startsOn;
  };
  // Nothing has been stored yet, so these are the defaults: music, autoshoot and AutoAim start on,
  // the other five off.
  for (const Case& each : {Case{Toggle::music, true}, Case{Toggle::hideJoy, false}, Case{Toggle::everyplay, false},
                           Case{Toggle::economy, false}, Case{Toggle::chat, false}, Case{Toggle::vibro, false},
                           Case{Toggle::autoshoot, true}, Case{Toggle::AutoAim, true}}) {
    Wiz_ButtonTrigger* toggle = ToggleOf(*options, each.type);
    ASSERT_NE(toggle, nullptr) << static_cast<int>(each.type);
    EXPECT_EQ(toggle->state, each.startsOn) << static_cast<int>(each.type);
    EXPECT_EQ(toggle->on->ActiveSelf(), each.startsOn);
    EXPECT_EQ(toggle->off->ActiveSelf(), !each.startsOn);
    // The button's colour tween has to follow the visible half; with a fixed target, a press would
    // tint the hidden one.
    EXPECT_EQ(toggle->_buttonColor->tweenTarget.Get(), each.startsOn ? toggle->on.Get() : toggle->off.Get());
  }

  platform::KeyValueStore& store = platform::Storage::Protected();
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(ToggleOf(*options, Toggle::music)->GetGameObject())));
  // The fallback given to each read is the opposite of the expected value. Music starts on and the
  // click turns it off, so a key that was never written would read true here and fail.
  EXPECT_FALSE(store.GetBool("SettingsMusic", true));
  EXPECT_TRUE(ToggleOf(*options, Toggle::music)->off->ActiveSelf());
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(ToggleOf(*options, Toggle::economy)->GetGameObject())));
  EXPECT_TRUE(store.GetBool("EcoBattary", false));
  // The economy toggle acts at once as well as being stored: the frame rate target is already 30
  // after the click.
  EXPECT_EQ(platform::Application::TargetFrameRate(), 30);
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(ToggleOf(*options, Toggle::everyplay)->GetGameObject())));
  // This toggle is kept as integers in the plain store, under two keys that must both become 1;
  // the others checked here are booleans in the protected store.
  EXPECT_EQ(platform::Storage::Plain().GetInt("EveryplayOnOffControlNew", 0), 1);
  EXPECT_EQ(platform::Storage::Plain().GetInt("EveryplayOnOffNew", 0), 1);
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(ToggleOf(*options, Toggle::autoshoot)->GetGameObject())));
  EXPECT_FALSE(store.GetBool(AutofireController::PREFS_NAME, true));
  // The running controller's flag must change together with the stored one, or the setting would
  // only count after a reload.
  EXPECT_FALSE(AutofireController::activated);

  // Opened again, each toggle shows what was written.
  options->Close();
  // Lets the close finish before the panel is opened again; the old pointer is then replaced and
  // not used any more.
  world->Step(2);
  options = OpenOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(ToggleOf(*options, Toggle::music)->state);
  EXPECT_TRUE(ToggleOf(*options, Toggle::economy)->state);
  EXPECT_TRUE(ToggleOf(*options, Toggle::everyplay)->state);
  EXPECT_FALSE(ToggleOf(*options, Toggle::autoshoot)->state);
}

TEST_F(OptionControlsTest, TheThirdResolutionEntryStoresTwoAndShrinksTheScreen) {
  // Stored before the panel opens, as the full size that the reduced sizes are taken from.
  platform::Storage::Protected().SetVector2("MaxResolution", glm::vec2(2000.0f, 1000.0f));
  UI_PanelOptions* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  auto* picker = Find<PopUpResolution>(*options);
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->hasKey);
  EXPECT_EQ(picker->myLabel->Text(), "Resolution") << "nothing stored: the default text";
  int changes = 0;
  // The listener refers to a local counter, so it is removed under the same key before the counter
  // goes out of scope.
  Events::OnChangeResolution += {ListenerKey::Slot(this, 0), [&changes](int, int) { ++changes; }};
  ASSERT_TRUE(platform::UI::Choose(MenuStack::PathOf(picker->GetGameObject()), "Low"));
  // The entry's index is stored, not its text. The fallback of -1 is no valid index, so a missing
  // key can't pass for a choice.
  EXPECT_EQ(platform::Storage::Protected().GetInt("ScreenResolution", -1), 2);
  // Index 2 gives 0.4 of the full size: 2000 x 0.4 = 800 wide and 1000 x 0.4 = 400 high.
  EXPECT_EQ(platform::Screen::Width(), 800);
  EXPECT_EQ(platform::Screen::Height(), 400);
  EXPECT_EQ(changes, 1) << "one choice applies once";
  EXPECT_FALSE(platform::UI::Choose(MenuStack::PathOf(picker->GetGameObject()), "Tiny")) << "no such entry";
  Events::OnChangeResolution.Remove(ListenerKey::Slot(this, 0));

  // The control type is shown only: its default text and the second description.
  auto* control = Find<PopUpControl>(*options);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->MyLabel->Text(), platform::Localization::Get("ui.options.control"));
  EXPECT_EQ(control->MyNizLabel->Text(), platform::Localization::Get("0511"));
}

TEST_F(OptionControlsTest, OnlyAnEffectsChangeInBattleShowsTheMessage) {
  platform::Storage::Protected().SetInt("EffectsQuality", 1);
  // Set before the panel opens, so that merely showing the stored choice is tested under the
  // condition in which a change would raise the message.
  ModeController::IsInBattle = true;
  UI_PanelOptions* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  auto* picker = Find<PopUpEffects>(*options);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->PopupList->Value(), "Medium") << "the stored choice is shown";
  EXPECT_EQ(QualityEffectsController::currentQualityLevel, QualityEffectsController::QualityLevel::Medium);
  EXPECT_TRUE(toastText->Text().empty()) << "opening the screen in battle shows nothing";

  ASSERT_TRUE(platform::UI::Choose(MenuStack::PathOf(picker->GetGameObject()), "High"));
  EXPECT_EQ(platform::Storage::Protected().GetInt("EffectsQuality", -1), 2);
  EXPECT_EQ(QualityEffectsController::currentQualityLevel, QualityEffectsController::QualityLevel::Hight);
  EXPECT_EQ(toastText->Text(), platform::Localization::Get("0806"));

  // In the garage a change shows nothing.
  toastText->SetText("");
  ModeController::IsInBattle = false;
  ASSERT_TRUE(platform::UI::Choose(MenuStack::PathOf(picker->GetGameObject()), "Low"));
  EXPECT_EQ(platform::Storage::Protected().GetInt("EffectsQuality", -1), 0);
  EXPECT_TRUE(toastText->Text().empty());
}

TEST_F(OptionControlsTest, ALanguageItemSwitchesTheTextsFramesItselfAndTellsTheGame) {
  // Chosen before opening, so the tab has a known language to frame when it appears.
  DAL::Settings::SetLanguage(Language::English);
  UI_PanelOptions* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  auto* tab = Find<UI::Options::OptionsLanguageTab>(*options);
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->_languages.size(), 3u);
  auto item = [&](Language language) -> UI::Options::LanguageItem& {
    for (const auto& each : tab->_languages)
      if (each->_currentLanguage == language) return *each;
    // A gtest ASSERT needs a function returning void, so this lambda, which returns a reference,
    // throws instead; gtest reports the exception as a failure.
    throw std::runtime_error("no item");
  };
  EXPECT_TRUE(item(Language::English)._selectedFrame->ActiveSelf());
  EXPECT_FALSE(item(Language::Russian)._selectedFrame->ActiveSelf());
  int heard = 0;
  Events::onChangeLanguage += {ListenerKey::Slot(this, 0), [&heard] { ++heard; }};

  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(item(Language::Russian).GetGameObject())));
  EXPECT_EQ(platform::Localization::Language(), "Russian");
  EXPECT_EQ(DAL::Settings::Language().Value(), Language::Russian);
  EXPECT_EQ(platform::Storage::Protected().GetString("Language", ""), "Russian") << "kept for the next start";
  EXPECT_TRUE(item(Language::Russian)._selectedFrame->ActiveSelf());
  EXPECT_FALSE(item(Language::English)._selectedFrame->ActiveSelf());
  // The picker must still hold three entries after the switch. Translated entries added to the old
  // ones would make six.
  EXPECT_EQ(Find<PopUpResolution>(*options)->PopUpWordsItems.size(), 3u);
  EXPECT_EQ(heard, 1);

  // The language in use again: the notification is raised again, the language stays.
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(item(Language::Russian).GetGameObject())));
  // Listeners must cope with a notification that brings no change, as the count rises even though
  // Russian was already in use.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(platform::Localization::Language(), "Russian");
  Events::onChangeLanguage.Remove(ListenerKey::Slot(this, 0));
}

}  // namespace
