// The HUD button layout editor: the size cycle, dragging, saving into the protected store
// and the HUD's buttons following it, the reset, and stored layouts that are damaged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreReset.h"
#include "core/Events.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "ui/hud/ButtonItem.h"
#include "ui/hud/ButtonItemControl.h"
#include "ui/hud/ButtonsPositionController.h"

namespace {

// Each test starts from a reset runtime, a new TestWorld and a 1.5 pixel per unit screen, but no
// interface. MakeEditor builds the editor, and a Step must follow before positions, scales or
// clicks mean anything. Editor and HUD buttons meet through the protected store, where the layout
// lies under ButtonItem::StoreKey.
class ButtonLayoutEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Reset();
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();  // the input hook
    CoreReset::ResetAll();
    // A 1920 x 1080 screen laid out for 720 units: 1.5 pixels a unit.
    platform::Screen::SetResolution(1920, 1080);
  }
  void TearDown() override {
    // Undone in the opposite order to SetUp: the game's state is reset while the world still
    // exists, then the world goes, then the runtime.
    CoreReset::ResetAll();
    world.reset();
    platform::PlatformRuntime::Reset();
  }

  static platform::GameObject* Root(const std::string& name) {
    platform::GameObject* root = platform::GameObject::Create(name);
    root->AddComponent<platform::UIRoot>()->manualHeight = 720;
    return root;
  }
  static ButtonItemControl* Button(platform::GameObject* parent, const std::string& name, int type,
                                   glm::vec3 position = glm::vec3(0.0f), float scale = 1.0f) {
    platform::GameObject* object = platform::GameObject::Create(name);
    // Built inactive because a control places itself when it is enabled: type, standard position
    // and standard scale have to be in place before SetActive(true).
    object->SetActive(false);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    object->AddComponent<platform::UIButton>();
    auto* control = object->AddComponent<ButtonItemControl>();
    control->type = type;
    control->standartPosition = position;
    control->standartScale = scale;
    object->SetActive(true);
    return control;
  }
  // The editor with two buttons on the left and one on the right.
  void MakeEditor() {
    platform::GameObject* root = Root("Editor");
    platform::GameObject* left = platform::GameObject::Create("Left");
    left->GetTransform().SetParent(&root->GetTransform(), false);
    platform::GameObject* right = platform::GameObject::Create("Right");
    right->GetTransform().SetParent(&root->GetTransform(), false);
    // Names count twice: tests click by path, such as Editor/Left/Fire, and a stored entry finds
    // its button by name.
    fire = Button(left, "Fire", ButtonItemControl::TypeEditor, {100, 50, 0});
    // Standard scale 2 makes Jump's default size 2 x 1.3 = 2.6, which tells it apart from the 1.3
    // of the others.
    jump = Button(left, "Jump", ButtonItemControl::TypeEditor, {150, 50, 0}, 2.0f);
    Button(right, "Reload", ButtonItemControl::TypeEditor, {-100, 50, 0});
    editor = root->AddComponent<ButtonsPositionController>();
    editor->leftAnchor = &left->GetTransform();
    editor->rightAnchor = &right->GetTransform();
  }
  // Reads x alone; the size cycle test checks once that the three axes are equal.
  static float Scale(const ButtonItemControl* button) { return button->GetTransform().LocalScale().x; }
  static glm::vec3 Position(const ButtonItemControl* button) { return button->GetTransform().LocalPosition(); }
  static platform::KeyValueStore& Store() { return platform::Storage::Protected(); }

  std::unique_ptr<platform::TestWorld> world;
  // Null until MakeEditor has run; the fixture does not own these objects.
  ButtonsPositionController* editor = nullptr;
  ButtonItemControl* fire = nullptr;
  ButtonItemControl* jump = nullptr;
};

TEST_F(ButtonLayoutEditorTest, FourClicksCycleThroughTheSizesAndBack) {
  MakeEditor();
  world->Step();
  const float b = fire->BaseScale();
  EXPECT_FLOAT_EQ(b, 1.3f);
  EXPECT_EQ(Scale(fire), b) << "no stored entry: the default size";
  std::vector<float> sizes;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(platform::UI::Click("Editor/Left/Fire"));
    sizes.push_back(Scale(fire));
  }
  // With b = 1.3 the clicks give about 1.69, 1.95, 1.04 and then 1.3 again. The factors apply to
  // the base, not to the size before the click, and the floats are compared exactly.
  EXPECT_EQ(sizes, (std::vector<float>{1.3f * b, 1.5f * b, 0.8f * b, b}));
  EXPECT_EQ(fire->GetTransform().LocalScale(), glm::vec3(b)) << "on all three axes";
}

TEST_F(ButtonLayoutEditorTest, ADraggedButtonFollowsThePointerInInterfaceUnitsUntilReleased) {
  MakeEditor();
  world->Step();
  EXPECT_FLOAT_EQ(fire->coefScreen, 1.5f);
  platform::Input::Feed().MoveMouse({300, 300}).PressMouseButton(0);
  // This frame puts the pointer at (300, 300) before OnPress starts the drag, so the later
  // movement is measured from there.
  world->Step();
  fire->GetGameObject().SendMessage("OnPress", true);
  platform::Input::Feed().MoveMouse({330, 285});
  world->Step();
  // The pointer went (+30, -15) pixels, which at 1.5 pixels a unit is (+20, -10), so (100, 50)
  // becomes (120, 40).
  EXPECT_EQ(Position(fire), glm::vec3(120, 40, 0));
  // Release and jump fall in the same frame. Had the jump counted, the button would stand at (300,
  // 250).
  platform::Input::Feed().ReleaseMouseButton(0).MoveMouse({600, 600});
  world->Step();
  EXPECT_FALSE(fire->moving);
  EXPECT_EQ(Position(fire), glm::vec3(120, 40, 0)) << "the release frame does not move it";
}

TEST_F(ButtonLayoutEditorTest, SavingMovesTheEnabledHudButtonsAtOnce) {
  MakeEditor();
  platform::GameObject* hud = Root("HUD");
  ButtonItemControl* hudFire = Button(hud, "Fire", ButtonItemControl::TypeHud, {10, 10, 0});
  ButtonItemControl* hudAim = Button(hud, "Aim", ButtonItemControl::TypeHud, {20, 20, 0});
  ButtonItemControl* hudJump = Button(hud, "Jump", ButtonItemControl::TypeHud, {30, 30, 0});
  // Disabled before the save, so it misses the notice and has to read the store when it is enabled
  // again.
  hudJump->GetGameObject().SetActive(false);
  world->Step();
  fire->GetTransform().SetLocalPosition({111, 22, 0});
  platform::UI::Click("Editor/Left/Fire");  // 1.3 x the base

  platform::LogCapture log;
  editor->SaveButtons();
  EXPECT_TRUE(log.Contains("first button at (111, 22, 0)"));
  const std::vector<ButtonItem> saved = ButtonItem::Read(Store().GetString(ButtonItem::StoreKey));
  // Untouched buttons are saved too, the left anchor's first and then the right's.
  ASSERT_EQ(saved.size(), 3u);
  // The entry holds the final scale, base included: 1.3 x 1.3 = 1.69. The HUD takes it as it is;
  // applying the base again would give 2.197.
  EXPECT_EQ(saved[0], (ButtonItem{"Fire", {111, 22, 0}, 1.3f * 1.3f}));
  EXPECT_EQ(saved[1].nameButton, "Jump");
  EXPECT_EQ(saved[2].nameButton, "Reload");

  EXPECT_EQ(Position(hudFire), glm::vec3(111, 22, 0)) << "an enabled HUD button follows at once";
  EXPECT_FLOAT_EQ(Scale(hudFire), 1.3f * 1.3f);
  EXPECT_TRUE(hudFire->has);
  EXPECT_EQ(Position(hudAim), glm::vec3(20, 20, 0)) << "no entry: the default";
  EXPECT_FLOAT_EQ(Scale(hudAim), 1.3f);
  EXPECT_EQ(Position(hudJump), glm::vec3(30, 30, 0)) << "a disabled button waits";
  hudJump->GetGameObject().SetActive(true);
  EXPECT_EQ(Position(hudJump), glm::vec3(150, 50, 0)) << "and places itself when enabled";
  // The 2.6 comes from the editor's Jump through the store; this HUD button's own standard scale
  // of 1 would give 1.3.
  EXPECT_FLOAT_EQ(Scale(hudJump), 2.6f);

  // Editor buttons ignore the save notice; HUD buttons ignore the reset.
  fire->GetTransform().SetLocalPosition({0, 0, 0});
  // The stored Fire is still at (111, 22), so staying at the origin shows that the editor button
  // did not read it back.
  Events::BroadcastString(ButtonItemControl::UpdateMessage);
  EXPECT_EQ(Position(fire), glm::vec3(0, 0, 0));
  editor->ResetPosition();
  EXPECT_EQ(Position(hudFire), glm::vec3(111, 22, 0));
}

TEST_F(ButtonLayoutEditorTest, AResetIsNotStoredUntilTheNextSave) {
  // Ghost has no button in the editor; its entry must disturb nothing.
  Store().SetString(ButtonItem::StoreKey, ButtonItem::Write({{"Fire", {1, 2, 0}, 0.5f}, {"Ghost", {9, 9, 9}, 3.0f}}));
  const std::string stored = Store().GetString(ButtonItem::StoreKey);
  MakeEditor();
  world->Step();
  EXPECT_EQ(Position(fire), glm::vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(Scale(fire), 0.5f);
  platform::UI::Click("Editor/Left/Fire");
  // 0.5 is none of the cycle's sizes for a base of 1.3, so the click starts again at the base
  // instead of moving to a next size.
  EXPECT_FLOAT_EQ(Scale(fire), 1.3f) << "a stored size goes back to the base";
  editor->ResetPosition();
  EXPECT_EQ(Position(fire), glm::vec3(100, 50, 0));
  EXPECT_FLOAT_EQ(Scale(jump), 2.6f);
  EXPECT_EQ(Store().GetString(ButtonItem::StoreKey), stored);
}

TEST_F(ButtonLayoutEditorTest, ADamagedLayoutGivesTheDefaults) {
  struct Case {
    std::string text;
    size_t entries;
  };
  // Entries are judged one by one: a text for y drops Fire, while Jump is kept despite the extra
  // magnitude field. Text that is no JSON array gives no entries.
  for (const Case& c : {Case{"", 0}, Case{"{not json", 0}, Case{R"({"nameButton":"Fire"})", 0},
                        Case{R"([{"nameButton":"Fire","positionButton":{"x":1,"y":"up","z":0},"scaleButton":1},)"
                             R"({"nameButton":"Jump","positionButton":{"x":1,"y":2,"z":3,"magnitude":3.7},"scaleButton":2}])",
                             1}}) {
    EXPECT_EQ(ButtonItem::Read(c.text).size(), c.entries) << c.text;
  }
  // The same through the editor: an unclosed array leaves the standard position and the base size.
  Store().SetString(ButtonItem::StoreKey, "[1, 2");
  MakeEditor();
  world->Step();
  EXPECT_EQ(Position(fire), glm::vec3(100, 50, 0));
  EXPECT_FLOAT_EQ(Scale(fire), 1.3f);
}

}  // namespace
