// The key bindings: the configuration text, rebinding from the settings screen, the keys a
// rebinding accepts, and the cursor rule.
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreReset.h"
#include "match/BattleController.h"
#include "match/TeamBattleController.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rooms/ModeController.h"
#include "ui/CursorController.h"
#include "ui/KeyInputButton.h"
#include "ui/KeyInputKeeper.h"

namespace {

using platform::KeyCode;

// Each test starts with a started runtime and one KeyInputKeeper in the world, but with no
// bindings read: Init is left to the test, so a test can also look at the state before it.
class KeyBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Reset();
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();  // keys reach the frame
    CoreReset::ResetAll();
    platform::GameObject::Create("Keys")->AddComponent<KeyInputKeeper>();
  }
  void TearDown() override {
    // The game's state is reset while the world still exists, then the world goes, and the runtime
    // under both goes last: the reverse of SetUp.
    CoreReset::ResetAll();
    world.reset();
    platform::PlatformRuntime::Reset();
  }
  // A settings button of the command, started.
  KeyInputButton* Button(const std::string& command) {
    platform::GameObject* object = platform::GameObject::Create(command + "Button");
    object->AddComponent<platform::UIButton>();
    object->AddComponent<platform::UILabel>()->SetText(platform::KeyCodeName(KeyInputKeeper::GetKeyCode(command)));
    auto* button = object->AddComponent<KeyInputButton>();
    // The command has to be set before the step, because the button reads its key when it starts.
    // Its currentKeyCode is already right when Button returns.
    button->command = command;
    world->Step();
    return button;
  }
  // Takes two frames, one with the key down and one with it up again, so a second Press of the
  // same key counts as a new press.
  void Press(KeyCode key) {
    platform::Input::Feed().PressKey(key);
    world->Step();
    platform::Input::Feed().ReleaseKey(key);
    world->Step();
  }
  static std::string Label(KeyInputButton* button) { return button->GetComponent<platform::UILabel>()->Text(); }

  std::unique_ptr<platform::TestWorld> world;
};

TEST_F(KeyBindingsTest, DefaultTextRoundTripsWithATrailingBlankAndNothingIsBoundBeforeInit) {
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Up"), KeyCode::None) << "no bindings before Init";
  ASSERT_TRUE(KeyInputKeeper::Init(""));
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Camera"), KeyCode::C);
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Send"), KeyCode::Return);
  EXPECT_EQ(KeyInputKeeper::GetKeyCode(""), KeyCode::None);
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Dance"), KeyCode::None);
  const std::string text = KeyInputKeeper::DictionaryToConfigString();
  // The writer puts a blank after each pair, the last one too, so the text is the default plus one
  // blank. Reading it back below shows that the reader accepts that blank.
  EXPECT_EQ(text, std::string(KeyInputKeeper::defaultConfig) + " ");
  ASSERT_TRUE(KeyInputKeeper::Init(text));
  EXPECT_EQ(KeyInputKeeper::DictionaryToConfigString(), text);
}

TEST_F(KeyBindingsTest, InvalidTextsFailAndKeepWhatWasReadBefore) {
  // The three texts fail in different ways: a command named twice, an unknown key name, and a
  // command without a key. Each fails after its first pair, so Up holds W (not S in the first
  // text) and Down stays unbound.
  for (const char* text : {"Up W Up S", "Up W Down Nope", "Up W Down"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(KeyInputKeeper::Init(text));
    EXPECT_EQ(KeyInputKeeper::GetKeyCode("Up"), KeyCode::W);
    EXPECT_EQ(KeyInputKeeper::GetKeyCode("Down"), KeyCode::None);
  }
  // A broken stored text gives the defaults, not a keyboard without keys.
  KeyInputKeeper::ResetForTests();
  platform::Storage::Plain().SetString(KeyInputKeeper::StorageKey, "Up W Down");
  KeyInputKeeper::EnsureInit();
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Fire"), KeyCode::Mouse0);
}

TEST_F(KeyBindingsTest, RebindingFireToWLeavesUpUnboundAndIsStored) {
  KeyInputKeeper::Init("");
  KeyInputButton* up = Button("Up");
  KeyInputButton* fire = Button("Fire");
  EXPECT_EQ(up->currentKeyCode, KeyCode::W);
  // Runs the click handlers directly, with no pointer or hit test. From here the keeper waits for
  // a key on behalf of Fire.
  platform::RunCallbacks(fire->GetComponent<platform::UIButton>()->onClick);
  ASSERT_TRUE(KeyInputKeeper::IsSetting());
  Press(KeyCode::W);
  EXPECT_FALSE(KeyInputKeeper::IsSetting());
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Fire"), KeyCode::W);
  // A key serves one command at a time. Fire takes W from Up, and Up becomes None instead of
  // getting Fire's old key in exchange.
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Up"), KeyCode::None);
  EXPECT_EQ(Label(up), "");
  EXPECT_EQ(up->currentKeyCode, KeyCode::None);
  EXPECT_EQ(Label(fire), "W");
  EXPECT_EQ(fire->currentKeyCode, KeyCode::W);
  const std::string stored = platform::Storage::Plain().GetString(KeyInputKeeper::StorageKey);
  // rfind with position 0 tests for a prefix. Up stays first with the word None, so an unbound
  // command is written out and not dropped.
  EXPECT_EQ(stored.rfind("Up None Down S Left A Right D Jump Space Fire W ", 0), 0u) << stored << " keeps the order";
}

TEST_F(KeyBindingsTest, ARebindingIgnoresKeysOutsideTheListAndEndsOnTheSameKeyOrEscape) {
  KeyInputKeeper::Init("");
  KeyInputKeeper::StartSettingInput("Jump");
  for (KeyCode ignored : {KeyCode::X, KeyCode::Alpha1, KeyCode::Return, KeyCode::F1}) {
    Press(ignored);
    // An ignored key doesn't end the waiting: the same StartSettingInput call lasts through all
    // four presses.
    EXPECT_TRUE(KeyInputKeeper::IsSetting()) << platform::KeyCodeName(ignored);
  }
  EXPECT_EQ(KeyInputKeeper::GetKeyCode("Jump"), KeyCode::Space);
  Press(KeyCode::Space);
  EXPECT_FALSE(KeyInputKeeper::IsSetting()) << "the same key ends it without change";
  const std::string before = KeyInputKeeper::DictionaryToConfigString();
  KeyInputKeeper::StartSettingInput("Jump");
  Press(KeyCode::Escape);
  EXPECT_FALSE(KeyInputKeeper::IsSetting());
  EXPECT_EQ(KeyInputKeeper::DictionaryToConfigString(), before);
  // Pins the length of the list of accepted keys, so adding or removing a key there means changing
  // this number too.
  EXPECT_EQ(KeyInputKeeper::correctKeyCodes().size(), 28u);
}

TEST_F(KeyBindingsTest, CursorIsFreeInMenusAtDeathForEmotionsAndAlwaysOutsideATutorialMenuRule) {
  TeamBattleController match;
  match.IsActive = true;
  // The controller is a local of this test, so ResetForTests on the last line has to run while it
  // is still alive.
  BattleController::SetControllerForTests(&match);
  CursorController::CheckScene("Fort");
  CursorController::ChangeState();
  EXPECT_TRUE(CursorController::CursorLocked()) << "a running battle with no panel locks it";
  // Death and respawn change the lock by themselves, with no ChangeState call in between.
  CursorController::PlayerDead();
  EXPECT_FALSE(CursorController::CursorLocked());
  EXPECT_TRUE(CursorController::CursorVisible());
  CursorController::PlayerRespawned();
  EXPECT_TRUE(CursorController::CursorLocked());
  CursorController::UnlockCursor();
  EXPECT_FALSE(CursorController::CursorLocked()) << "an emotion wants it";
  CursorController::LockCursor();
  CursorController::CheckScene("GaragePlayer");
  CursorController::ChangeState();
  EXPECT_FALSE(CursorController::CursorLocked()) << "the garage always shows it";

  match.IsActive = false;
  EXPECT_TRUE(CursorController::IsMenu()) << "no battle running";
  // The match is still inactive here, which alone made IsMenu true just above. The tutorial mode
  // therefore outweighs it.
  ModeController::SetModeGame(GameMode::Tutorial);
  EXPECT_FALSE(CursorController::IsMenu()) << "never in the tutorial";
  BattleController::ResetForTests();
}

}  // namespace
