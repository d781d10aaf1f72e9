// Auto-fire of the own player: the rifle delay, the scoped sniper charge, panels, weapons
// that are never auto-fired, and the fire button's icon.
#include "WeaponKindsSupport.h"
#include "combat/weapons/AutofireController.h"
#include "combat/weapons/IconChangerFireButton.h"
#include "platform/storage/Storage.h"
#include "ui/InterfaceController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/menu/MenuBase.h"
#include "ui/menu/MenuData.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIPanel.h"

namespace combat_test {
namespace {

// The smallest panel that can be opened. It answers to the Settings type, and the panel test
// registers it under that type's path so that opening the menu needs no real settings screen.
class AnyPanel : public MenuBase {
 public:
  MenuType Type() const override { return MenuType::Settings; }
};

class AutofireTest : public WeaponKindsFixture {
 protected:
  void SetUp() override {
    WeaponKindsFixture::SetUp();
    // Set before the controller is created. With no delay, the tests can count frames instead of
    // waiting.
    SetConfig("AutoFireDelay", "0");
    platform::GameObject::Create("UI")->AddComponent<MenuController>();
    autofire_ = platform::GameObject::Create("Battle")->AddComponent<AutofireController>();
    autofire_->mask = Weapon::GetDefaultLayerMask();
    world_.Step();
  }
  AutofireController* autofire_ = nullptr;
};

TEST_F(AutofireTest, ARifleFiresTheFrameAfterItFindsAnEnemyAndStopsWhenItLeaves) {
  WeaponCommon* rifle = Arm("Weapon_0");
  BotController* bot = PlaceBot({0.0f, 1.5f, 10.0f});
  // This frame finds the bot and raises isFireAuto; the shot itself falls in the next one.
  world_.Step();
  EXPECT_TRUE(GlobalVariables::isFireAuto) << "the delay of 0 ended at the end of the finding frame";
  world_.Step();
  EXPECT_LT(bot->hp, 100.0f);
  EXPECT_LT(static_cast<int>(rifle->AmmoInClip), 30);

  bot->GetTransform().SetPosition({0.0f, 1.5f, 500.0f});
  world_.RunFor(0.2);
  EXPECT_FALSE(GlobalVariables::isFireAuto);
}

TEST_F(AutofireTest, ASniperFiresOnlyScopedAfterItsCharge) {
  WeaponCommon* sniper = Arm("Weapon_14");
  BotController* bot = PlaceBot({0.0f, 1.5f, 20.0f});
  // Longer than the 1.2 s in which the scoped rifle fires below, so the missing shot is due to the
  // scope and not to a lack of time.
  world_.RunFor(1.5);
  EXPECT_FALSE(GlobalVariables::isFireAuto) << "never unscoped";
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);

  sniper->Scope();
  world_.RunFor(0.5);
  EXPECT_GT(InterfaceController::Instance().sniperLoading, 0.0f) << "the ring charges";
  EXPECT_FALSE(GlobalVariables::isFireAuto);
  // 1.2 s after scoping in, the charge is complete and the shot has hit; at 0.5 s it was still
  // loading.
  world_.RunFor(0.7);
  EXPECT_LT(bot->hp, 100.0f);

  sniper->Scope();  // scope off: the charge and its ring go back to 0
  world_.RunFor(0.3);
  EXPECT_FALSE(GlobalVariables::isFireAuto);
  EXPECT_FLOAT_EQ(InterfaceController::Instance().sniperLoading, 0.0f);
}

TEST_F(AutofireTest, NothingFiresWithAPanelOpenARocketLauncherOrTheSwitchOff) {
  platform::Resources::RegisterTemplate(MenuData::GetDefaultPath(MenuType::Settings), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<AnyPanel>();
  });
  Arm("Weapon_0");
  PlaceBot({0.0f, 1.5f, 10.0f});
  world_.Step(2);
  // Auto-fire must be running first, or the false after opening the panel would prove nothing. The
  // same check follows once the panel is closed.
  ASSERT_TRUE(GlobalVariables::isFireAuto);
  MenuEvents::OpenMenuEvent(MenuType::Settings);
  world_.Step();
  EXPECT_FALSE(GlobalVariables::isFireAuto) << "an open panel stops it at once";
  MenuController::Instance()->CloseAll();
  world_.RunFor(0.2);
  ASSERT_TRUE(GlobalVariables::isFireAuto);

  // The bot still stands in the line of fire, so only the weapon has changed.
  Arm("Weapon_2");  // a rocket launcher
  world_.RunFor(0.3);
  EXPECT_FALSE(GlobalVariables::isFireAuto);

  Arm("Weapon_0");
  // The running controller obeys the saved switch without being created again. The read below
  // passes true as its default, so a false can only come from storage.
  AutofireController::SaveStateToPrefs(false);
  world_.RunFor(0.3);
  EXPECT_FALSE(GlobalVariables::isFireAuto);
  EXPECT_FALSE(platform::Storage::Protected().GetBool(AutofireController::PREFS_NAME, true));
}

// The icons are stored in the order bullet, melee, build, so the indexes 0, 1 and 2 below stand
// for these.
TEST_F(AutofireTest, TheFireButtonShowsTheIconOfTheWeaponInHand) {
  auto* button = platform::GameObject::Create("Button_Fire")->AddComponent<IconChangerFireButton>();
  std::vector<platform::GameObject*> icons;
  for (auto type : {IconChangerFireButton::TypeFireIcon::Bullet, IconChangerFireButton::TypeFireIcon::Melee,
                    IconChangerFireButton::TypeFireIcon::Build}) {
    icons.push_back(platform::GameObject::Create("Icon"));
    // The pairs are filled in before the first step, in which the button picks its starting icon.
    button->_fireIcons.push_back({type, icons.back()});
  }
  world_.Step();
  EXPECT_TRUE(icons[0]->ActiveSelf()) << "bullets for Weapon_1 at the start";
  // Arming alone changes the icon, with no frame in between, and the previous one is hidden.
  Arm("Weapon_10");
  EXPECT_TRUE(icons[1]->ActiveSelf());
  EXPECT_FALSE(icons[0]->ActiveSelf());
  // The icon follows the name passed in; Weapon_100 is not armed here.
  button->SwitchFireIcon("Weapon_100");
  EXPECT_TRUE(icons[2]->ActiveSelf());
  EXPECT_FALSE(icons[1]->ActiveSelf());
}

}  // namespace
}  // namespace combat_test
