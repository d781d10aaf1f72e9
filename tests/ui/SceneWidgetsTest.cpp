// Small scene widgets: team recolouring, press relays, the restore-account button, the kick
// screen, the emotion list, the object cycler, shop items at the screen edges, the health
// read-out, the preview rotator and the scrolling texture.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/CoreReset.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITable.h"
#include "platform/ui/UITexture.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserEmotions.h"
#include "shop/ShopController.h"
#include "ui/ButtonEvent.h"
#include "ui/ButtonRestoreAccount.h"
#include "ui/ChangeTeamColor.h"
#include "ui/EmotionController.h"
#include "ui/HideObjectShop.h"
#include "ui/InfoHP.h"
#include "ui/MenuEvents.h"
#include "ui/MenuKick.h"
#include "ui/ObjectSwitcher.h"
#include "ui/OnPressRotator.h"
#include "ui/TextureAnimator.h"

namespace {

// Each test sets up one small widget on bare objects and checks it through its public fields,
// labels or active state. Much of the input is static: mode, team, health values, storage and the
// localization table, so set-up and tear-down both reset it. Where a widget reads its fields on
// waking, its object is deactivated, given components and values, and then activated. The world is
// a plain member and exists before SetUp runs; tests step it by hand, with fixed frame lengths
// where timing counts.
class SceneWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the wiring and the scene, so that neither starts from values another
    // test left behind.
    CoreReset::ResetAll();
    platform::PlatformRuntime::Wire();
    Scene("Battle");
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::Screen::Reset();
    platform::Storage::Close();
    platform::Localization::Reset();
  }
  // Makes a new scene of the given name the active one. Widgets that depend on the scene's name
  // are tested by calling this before they are created.
  static void Scene(const std::string& name) { platform::World::SetActiveScene(platform::World::CreateScene(name, 1)); }
  // An inactive object: fields are set before the components wake.
  static platform::GameObject* Made(const char* name, platform::GameObject* parent = nullptr) {
    platform::GameObject* object = platform::GameObject::Create(name);
    if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
  }

  platform::TestWorld world;
};

TEST_F(SceneWidgetsTest, RecolouredWidgetsAreBlueForTeamOneAndInDeathmatchRedOtherwise) {
  ModeController::isOnline = true;
  struct Case {
    int team;
    bool deathMatch;
    const char* sprite;
  };
  // The third case has team 2 and still expects blue: in deathmatch the mode decides and the team
  // number is not considered.
  for (const Case& c : {Case{1, false, "blue"}, Case{2, false, "red"}, Case{2, true, "blue"}}) {
    ModeController::isDeathMatch = c.deathMatch;
    GlobalVariables::myTeam = c.team;
    platform::GameObject* object = Made("Flag");
    // Deactivated before the components go on, so the recolouring runs on activation, when both
    // sprite names are set.
    object->SetActive(false);
    object->AddComponent<platform::UISprite>();
    auto* recolour = object->AddComponent<ChangeTeamColor>();
    recolour->blueSprites = "blue";
    recolour->redSprites = "red";
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<platform::UISprite>()->spriteName, c.sprite) << c.team << c.deathMatch;
  }

  // From its start it follows team changes; a colour button takes the colour as its default.
  ModeController::isDeathMatch = false;
  GlobalVariables::myTeam = 1;
  platform::GameObject* tinted = Made("Tinted");
  tinted->SetActive(false);
  auto* widget = tinted->AddComponent<platform::UISprite>();
  auto* recolour = tinted->AddComponent<ChangeTeamColor>();
  recolour->type = ChangeTeamColor::Type::Color;
  recolour->button = tinted->AddComponent<platform::UIButton>();
  tinted->SetActive(true);
  // The widget has to start before it follows the event sent next.
  world.Step();
  // GlobalVariables::myTeam is still 1 here, so the red result comes from the team passed with the
  // event.
  Events::ChangeTeamColor(2);
  EXPECT_EQ(widget->color, recolour->redColor);
  EXPECT_EQ(recolour->button->defaultColor, recolour->redColor);

  // A weapon icon keeps its own colours while it is white.
  recolour->type = ChangeTeamColor::Type::ItemWeapon;
  widget->color = glm::vec4(1.0f);
  recolour->Apply(1);
  EXPECT_EQ(widget->color, glm::vec4(1.0f));
  // Any colour other than white counts as tinted: this grey is replaced by the team colour, while
  // the white above was kept.
  widget->color = {0.5f, 0.5f, 0.5f, 1.0f};
  recolour->Apply(1);
  EXPECT_EQ(widget->color, recolour->blueColor);

  // Offline and in training nothing is recoloured.
  for (const bool training : {false, true}) {
    // Each pass tests one condition alone. The first is offline in the Battle scene; the second is
    // online, but in the training scene.
    ModeController::isOnline = training;
    if (training) Scene(ChangeTeamColor::TrainingScene);
    GlobalVariables::myTeam = 2;
    platform::GameObject* still = Made("Still");
    still->SetActive(false);
    still->AddComponent<platform::UISprite>()->spriteName = "own";
    auto* off = still->AddComponent<ChangeTeamColor>();
    // Team 2 would turn the sprite to "red" if recolouring ran, so "own" shows that neither the
    // start nor the event touched it.
    off->redSprites = "red";
    still->SetActive(true);
    world.Step();
    Events::ChangeTeamColor(2);
    EXPECT_EQ(still->GetComponent<platform::UISprite>()->spriteName, "own") << training;
  }
}

TEST_F(SceneWidgetsTest, ButtonEventRelaysPressReleaseAndClick) {
  platform::GameObject* object = Made("Button");
  auto* relay = object->AddComponent<ButtonEvent>();
  int downs = 0, ups = 0, clicks = 0;
  // All three listeners belong to the same fixture, so the slot number is what keeps their keys
  // apart.
  relay->onPressDown += {ListenerKey::Slot(this, 0), [&] { ++downs; }};
  relay->onPressUp += {ListenerKey::Slot(this, 1), [&] { ++ups; }};
  relay->onClick += {ListenerKey::Slot(this, 2), [&] { ++clicks; }};
  // The handlers are reached by message name, and the bool that goes with OnPress decides between
  // press and release.
  object->SendMessage("OnPress", true);
  object->SendMessage("OnPress", false);
  object->SendMessage("OnClick");
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneWidgetsTest, TheRestoreButtonShowsOnlyInTheMenusUntilTheServerDataCame) {
  struct Case {
    const char* scene;
    int loaded;
    bool shown;
  };
  // Garage appears twice with different flags, which shows that the loaded data hides the button
  // even in a scene that would otherwise show it.
  for (const Case& c : {Case{"MainMenu", 0, true}, Case{"Garage", 0, true}, Case{"Battle", 0, false},
                        Case{"Garage", 1, false}}) {
    Scene(c.scene);
    // Written for every case, before the component exists, because the stored value would
    // otherwise carry over from the case before.
    platform::Storage::Protected().SetInt(ButtonRestoreAccount::LoadedDataKey, c.loaded);
    platform::GameObject* object = Made("Restore");
    object->AddComponent<ButtonRestoreAccount>();
    world.Step();
    EXPECT_EQ(object->ActiveSelf(), c.shown) << c.scene << c.loaded;
  }
  // The two steps: the button, then the confirmation, and back.
  platform::GameObject* object = Made("Restore");
  // The button component is handed no reference to these children and has to find them itself, so
  // they are made before it is added.
  platform::GameObject* first = Made("Ask", object);
  platform::GameObject* second = Made("Confirm", object);
  auto* restore = object->AddComponent<ButtonRestoreAccount>();
  restore->RestoreConfirm();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  restore->NoRestore();
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(SceneWidgetsTest, TheKickScreenShowsItsTextAndItsExitQuits) {
  // The table is a header line followed by key and text. It is registered before the object is
  // activated, as the label is expected to hold the text straight away, without a step.
  ASSERT_TRUE(platform::Localization::RegisterBuiltIn("KEY,English\n0783,You were kicked\n"));
  platform::GameObject* object = Made("Kick");
  object->SetActive(false);
  auto* kick = object->AddComponent<MenuKick>();
  kick->_text = Made("Text", object)->AddComponent<platform::UILabel>();
  object->SetActive(true);
  EXPECT_EQ(kick->_text->Text(), "You were kicked");
  kick->Exit();
  EXPECT_TRUE(platform::Application::IsQuitRequested());
  // The quit request does not belong to the objects of this test, so it is cleared here before
  // other tests can see it.
  platform::Application::Reset();
}

// An emotion list with its grid and a slot template with a button and an icon.
class EmotionListTest : public SceneWidgetsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since it resets the state; the emotions added afterwards are
    // then the only ones owned, and the tests compare the full list.
    SceneWidgetsTest::SetUp();
    UserEmotions::Instance().AddEmotion(3);
    UserEmotions::Instance().AddEmotion(7);
    platform::GameObject* object = Made("Emotions");
    object->SetActive(false);
    emotions = object->AddComponent<EmotionController>();
    emotions->list = Made("List", object);
    emotions->grid = Made("Grid", emotions->list.Get());
    emotions->grid->AddComponent<platform::UITable>();
    emotions->slot = Made("Slot", object);
    // The template stays inactive, as it is only the pattern for the slots; the grid receives one
    // slot per owned emotion.
    emotions->slot->SetActive(false);
    emotions->slot->AddComponent<platform::UIButton>();
    // The icon is found by this child's name in each slot, so the template must use the same
    // constant.
    Made(EmotionController::IconChild, emotions->slot.Get())->AddComponent<platform::UITexture>();
    object->SetActive(true);
    world.Step();
  }
  // Names are returned in child order, so comparing the result also reveals doubled, missing or
  // misplaced slots.
  std::vector<std::string> Slots() const {
    std::vector<std::string> names;
    const platform::Transform& grid = emotions->grid->GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i) names.push_back(grid.GetChild(i)->GetGameObject().Name());
    return names;
  }

  EmotionController* emotions = nullptr;
};

TEST_F(EmotionListTest, OwnedEmotionsFillTheListWhichTogglesAndClosesOnAChoice) {
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Emotion3", "Emotion7"}));
  platform::Transform* icon = emotions->grid->GetTransform().GetChild(0)->Find(EmotionController::IconChild);
  EXPECT_EQ(icon->GetGameObject().GetComponent<platform::UITexture>()->textureName, "Emotions/EmotionsIcons/Emotion3");
  EXPECT_FALSE(emotions->list->ActiveSelf()) << "closed at start";
  EXPECT_FALSE(emotions->Enabled());
  emotions->OpenList();
  EXPECT_TRUE(emotions->listOpened);
  EXPECT_TRUE(emotions->list->ActiveSelf());
  EXPECT_TRUE(emotions->Enabled());
  // Child 1 is the second slot, Emotion7, which is the name expected as the current animation.
  emotions->grid->GetTransform().GetChild(1)->GetGameObject().SendMessage("OnClick");
  EXPECT_EQ(emotions->currentAnimation, "Emotion7");
  EXPECT_FALSE(emotions->listOpened) << "a choice closes the list";

  // A bought emotion: the slots anew, no doubles.
  UserEmotions::Instance().AddEmotion(9);
  // Refreshing also opens the list: the choice above had closed it, and it is open again
  // afterwards.
  emotions->UpdateEmotions();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Emotion3", "Emotion7", "Emotion9"}));
  EXPECT_TRUE(emotions->listOpened);

  emotions->BuyEmotion();
  EXPECT_FALSE(emotions->listOpened);
  ASSERT_FALSE(MenuEvents::Requests().empty());
  const MenuEvents::Request& shop = MenuEvents::Requests().back();
  EXPECT_EQ(shop.type, MenuType::Shop);
  ASSERT_TRUE(shop.params && shop.params->Parameters && shop.params->Parameters->size() == 2);
  // The parameters are type-erased, and any_cast throws unless the stored type matches exactly.
  // The sender must therefore store a Category and then a std::string, not a number or a character
  // pointer.
  EXPECT_EQ(std::any_cast<ShopController::Category>((*shop.params->Parameters)[0]), ShopController::Category::Hero);
  EXPECT_EQ(std::any_cast<std::string>((*shop.params->Parameters)[1]), "3");
}

TEST_F(SceneWidgetsTest, TheSwitcherShowsItsChildrenInTurnWhileActive) {
  platform::GameObject* holder = Made("Switcher");
  holder->SetActive(false);
  // The children are made before the component and in the order in which they are to be shown.
  platform::GameObject* children[3] = {Made("A", holder), Made("B", holder), Made("C", holder)};
  auto* switcher = holder->AddComponent<ObjectSwitcher>();
  switcher->_switchTime = 1.0f;
  holder->SetActive(true);
  auto shown = [&] {
    std::string names;
    for (platform::GameObject* child : children)
      if (child->ActiveSelf()) names += child->Name();
    return names;
  };
  // Quarter-second frames: the switch times fall on frames exactly.
  world.StepWith(0.25);
  EXPECT_EQ(shown(), "A");
  // Four frames of 0.25 s make up the switch time of 1 s, so each pass sees exactly one change,
  // and after C it comes round to A.
  for (const char* next : {"B", "C", "A"}) {
    world.StepWith(0.25, 4);
    EXPECT_EQ(shown(), next);
  }
  holder->SetActive(false);
  holder->SetActive(true);
  world.StepWith(0.25);
  // Which child shows after a restart is left open, so it is recorded and only compared with later
  // states.
  const std::string afterRestart = shown();
  // Only 0.75 s have passed since the restart, so no new switch is due; a timer surviving from
  // before could fall within this time.
  world.StepWith(0.25, 2);
  EXPECT_EQ(shown(), afterRestart) << "one switch a second after it comes back, not two";
  holder->SetActive(false);
  // Twelve frames are 3 s, enough for three switches if the timer still ran.
  world.StepWith(0.25, 12);
  EXPECT_EQ(shown(), afterRestart) << "stopped while its object is inactive";
}

TEST_F(SceneWidgetsTest, AShopItemShrinksOverTheLastFractionBeyondAScreenEdge) {
  platform::Screen::SetResolution(1000, 1000);  // aspect 1: the edges stay as set
  platform::GameObject* eye = Made("Camera");
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<platform::Camera>();
  camera->orthographic = true;
  // The size is half the height, so 5 gives ten units vertically and, at aspect 1, ten
  // horizontally.
  camera->orthographicSize = 5.0f;  // ten units across the screen: x -5..5
  platform::GameObject* item = Made("Item");
  item->SetActive(false);
  item->GetTransform().SetPosition({0, 0, 10});
  item->GetTransform().SetLocalScale(glm::vec3(2.0f));
  auto* hide = item->AddComponent<HideObjectShop>();
  hide->leftEdge = 0.2f;
  hide->rightEdge = 0.8f;
  item->SetActive(true);
  struct Case {
    float screenX;
    float scale;
  };
  // Screen x 0.18 is 0.02 beyond the left edge: half size; 0.16 and beyond: nothing.
  for (const Case& c : {Case{0.5f, 2.0f}, Case{0.18f, 1.0f}, Case{0.15f, 0.0f}, Case{0.5f, 2.0f}, Case{0.81f, 1.5f},
                        Case{0.9f, 0.0f}, Case{0.7f, 2.0f}}) {
    // Converts a screen fraction to world x, with the middle at 0: 0.18 becomes (0.18 - 0.5) * 10
    // = -3.2.
    item->GetTransform().SetPosition({(c.screenX - 0.5f) * 10.0f, 0, 10});
    world.Step(2);  // the first frame may only change state
    EXPECT_NEAR(item->GetTransform().LocalScale().x, c.scale, 1e-3f) << c.screenX;
  }
}

TEST_F(SceneWidgetsTest, TheHealthReadOutRoundsHalvesToEvenAndTheLogKeepsTheLastSix) {
  InfoHP::AddLog("before");  // no read-out yet: ignored
  EXPECT_TRUE(InfoHP::logs.empty());
  platform::GameObject* object = Made("Info");
  object->SetActive(false);
  auto* info = object->AddComponent<InfoHP>();
  info->label = Made("Label", object)->AddComponent<platform::UILabel>();
  info->labelLogger = Made("Log", object)->AddComponent<platform::UILabel>();
  object->SetActive(true);
  // The values are static and read on the next step. Both halves go to the even neighbour, so 2.5
  // shows as 2 and 3.5 as 4, while 49.6 simply rounds to 50.
  InfoHP::hp = 2.5f;
  InfoHP::hpMax = 100.0f;
  InfoHP::ap = 3.5f;
  InfoHP::apMax = 49.6f;
  world.Step();
  EXPECT_EQ(info->label->Text(), "HP: 2/100\nAP: 4/50");
  for (int i = 1; i <= 8; ++i) InfoHP::AddLog("line" + std::to_string(i));
  // Eight lines go in and the two oldest drop out. Every entry brings its own line break in front,
  // hence the one at the start of the text, and the label follows without a step.
  EXPECT_EQ(info->labelLogger->Text(), "\nline3\nline4\nline5\nline6\nline7\nline8");
}

TEST_F(SceneWidgetsTest, TheRotatorTurnsThePreviewWhilePressedByMouseOrFinger) {
  platform::GameObject* preview = Made("Preview");
  platform::GameObject* widget = Made("Widget");
  auto* rotator = widget->AddComponent<OnPressRotator>();
  rotator->target = &preview->GetTransform();
  // The angle of the rotation in degrees, without a direction, so these checks cover how far the
  // preview turns and not which way.
  auto yaw = [&] { return glm::degrees(glm::angle(preview->GetTransform().Rotation())); };

  // The mouse: 10 pixels left of the press point turns by at most one unit a frame.
  platform::Input::Feed().MoveMouse({500, 500}).PressMouseButton(0);
  // The press has to be taken in by a frame before the widget is told of it, so that the rotator
  // finds the button held and a position to start from.
  world.Step();
  widget->SendMessage("OnPress", true);
  platform::Input::Feed().MoveMouse({490, 500});
  world.Step();
  // One frame's largest mouse turn: the 10 pixel move counts as one unit, multiplied by frame time
  // and speed.
  const float step = platform::Time::DeltaTime() * rotator->rotSpeed;
  EXPECT_NEAR(yaw(), step, 1e-2f) << "clamped to one unit";
  world.Step();  // the mouse rests: it still pulls this frame, then starts over from there
  EXPECT_NEAR(yaw(), 2 * step, 1e-2f);
  world.Step();
  EXPECT_NEAR(yaw(), 2 * step, 1e-2f);
  platform::Input::Feed().ReleaseMouseButton(0);
  world.Step();
  EXPECT_FALSE(rotator->rotate);

  // A finger: its movement turns the preview, its end stops.
  preview->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  platform::Input::Feed().BeginTouch(4, {100, 100});
  world.Step();
  widget->SendMessage("OnPress", true);
  // The rotator remembers the id of the touch it was pressed with, here 4, and follows that
  // finger.
  EXPECT_EQ(rotator->swipeId, 4);
  platform::Input::Feed().MoveTouch(4, {130, 100});
  world.Step();
  // Finger movement is divided by 3 and not held to one unit as the mouse is: 30 pixels count as
  // 10 units, times frame time and speed.
  EXPECT_NEAR(yaw(), 30.0f * platform::Time::DeltaTime() * rotator->rotSpeed / 3.0f, 1e-2f);
  platform::Input::Feed().EndTouch(4);
  world.Step();
  EXPECT_FALSE(rotator->rotate);
}

TEST_F(SceneWidgetsTest, TheTextureStripMovesAFrameAtATimeAndComesRound) {
  platform::GameObject* object = Made("Strip");
  object->SetActive(false);
  auto* animator = object->AddComponent<TextureAnimator>();
  animator->texture = Made("Texture", object)->AddComponent<platform::UITexture>();
  animator->countFrames = 4;
  // Two steps a second make a period of 0.5 s, which is two frames of 0.25 s. With four frames in
  // the strip, each step moves x by 0.25.
  animator->framerate = 2.0f;
  object->SetActive(true);
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    world.StepWith(0.25, 2);
    xs.push_back(animator->texture->uvRect.x);
  }
  // Quarters are exact in binary, so the floats can be compared directly. The fourth step would
  // reach 1 and wraps to 0.
  EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.0f, 0.25f}));
  EXPECT_EQ(animator->texture->uvRect.z, 1.0f) << "width unchanged";
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  // The strip stood at 0.25, so one step gives 0.5; a second timer left over from before would
  // have moved it on to 0.75.
  world.StepWith(0.25, 2);
  EXPECT_EQ(animator->texture->uvRect.x, 0.5f) << "re-enabled: one step per period, not two";

  // Without a texture, frames or a rate it would never come round: it switches itself off.
  struct Case {
    bool texture;
    int frames;
    float rate;
  };
  // Each case spoils one setting and keeps the others usable, so every condition is shown to be
  // enough by itself; a negative frame count is treated like zero.
  for (const Case& c : {Case{false, 4, 1.0f}, Case{true, 0, 1.0f}, Case{true, -2, 1.0f}, Case{true, 4, 0.0f}}) {
    platform::GameObject* bare = Made("Bare");
    bare->SetActive(false);
    auto* off = bare->AddComponent<TextureAnimator>();
    if (c.texture) off->texture = bare->AddComponent<platform::UITexture>();
    off->countFrames = c.frames;
    off->framerate = c.rate;
    bare->SetActive(true);
    // Checked right after activation, with no step between, so the component must have switched
    // itself off while waking.
    EXPECT_FALSE(off->Enabled()) << c.texture << c.frames << c.rate;
  }
}

}  // namespace
