// The own weapon's scope: slow-down and zoom, quick double presses, the switch from the
// third person, and presses during a reload.
#include "WeaponKindsSupport.h"
#include "core/DoFController.h"
#include "rooms/PlayerSpeedController.h"
#include "ui/InterfaceController.h"

namespace combat_test {
namespace {

// The helpers read the avatar's camera, its depth of field and the player speed afresh on each
// call, so one expression serves before, during and after the scope.
class ScopeTest : public WeaponKindsFixture {
 protected:
  float Fov() const { return avatar_->cam_fps->fieldOfView; }
  float Focal() const { return avatar_->doFController->FocalLength; }
  static float Speed() { return PlayerSpeedController::GetPlayerSpeed(); }
  static constexpr float kNormal = PlayerSpeedController::SPEED_DEFAULT;
};

TEST_F(ScopeTest, AFactorOfOneSlowsAndMovesTheModelWithoutZoomAndFourZooms) {
  const struct {
    const char* weapon;
    // The field of view expected in scope: a factor of 1 keeps the normal 85, a factor of 4 gives
    // 85 / 4 = 21.25.
    float fov;
  } cases[] = {{"Weapon_0", 85.0f}, {"Weapon_14", 85.0f / 4.0f}};
  for (const auto& c : cases) {
    WeaponCommon* weapon = Arm(c.weapon);
    // The z of 0.2 differs from the resting 0, so it shows whether the model has moved and later
    // returned.
    weapon->Controller()->WeaponPosInScope = {0.0f, -0.1f, 0.2f};
    // Scope() is a toggle. The flag changes within the call, while the other values are read after
    // 0.3 s, when the transition has ended.
    weapon->Scope();
    EXPECT_TRUE(weapon->IsScopeEnabled) << "on at once";
    world_.RunFor(0.3);
    EXPECT_TRUE(weapon->IsScopeEnabled) << c.weapon;
    EXPECT_FLOAT_EQ(Speed(), kNormal * 0.5f) << c.weapon;
    EXPECT_FLOAT_EQ(Fov(), c.fov) << c.weapon;
    EXPECT_FLOAT_EQ(weapon->GetTransform().LocalPosition().z, 0.2f) << c.weapon;
    EXPECT_FLOAT_EQ(Focal(), 120.0f) << "the depth of field follows the scope";
    weapon->Scope();
    world_.RunFor(0.3);
    EXPECT_FALSE(weapon->IsScopeEnabled);
    EXPECT_FLOAT_EQ(Speed(), kNormal);
    EXPECT_FLOAT_EQ(Fov(), 85.0f);
    EXPECT_FLOAT_EQ(weapon->GetTransform().LocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(Focal(), 30.0f);
  }
}

TEST_F(ScopeTest, TwoPressesWithinTheTransitionEndOff) {
  WeaponCommon* sniper = Arm("Weapon_14");
  sniper->Scope();
  // Three frames put the second press inside the transition. The 0.5 s that follow would reveal a
  // leftover of the first press zooming in late.
  world_.Step(3);
  sniper->Scope();
  world_.RunFor(0.5);
  EXPECT_FALSE(sniper->IsScopeEnabled);
  EXPECT_FLOAT_EQ(Fov(), 85.0f);
  EXPECT_FLOAT_EQ(Speed(), kNormal);
}

TEST_F(ScopeTest, InTheThirdPersonItEndsZoomedInTheFirstWithoutTheSlowDown) {
  WeaponCommon* sniper = Arm("Weapon_14");
  // The argument is the mode being left, so passing 1 ends in mode 2.
  avatar_->SwitchCameras(1);
  ASSERT_EQ(avatar_->camera_mode, 2);
  GlobalVariables::myPlayer = &avatar_->GetGameObject();
  sniper->Scope();
  EXPECT_EQ(avatar_->camera_mode, 1);
  world_.RunFor(0.3);
  EXPECT_TRUE(sniper->IsScopeEnabled);
  EXPECT_FLOAT_EQ(Fov(), 85.0f / 4.0f);
  EXPECT_FLOAT_EQ(Speed(), kNormal) << "the camera switch dropped it";
}

TEST_F(ScopeTest, TheHudCameraSwitchLeavesTheModeItIsGivenAndReappliesOnZero) {
  GlobalVariables::myPlayer = &avatar_->GetGameObject();
  InterfaceController& hud = InterfaceController::Instance();
  // A non-zero request names the mode to leave: 2 asked in mode 2 ends in 1. Zero keeps the
  // current mode, so 0 asked in mode 2 ends in 2.
  const struct {
    int startMode;
    int asked;
    int endMode;
  } cases[] = {{2, 2, 1}, {1, 1, 2}, {1, 0, 1}, {2, 0, 2}};
  for (const auto& c : cases) {
    // A case may begin in the mode where the last one ended; the switch is made only if it does
    // not.
    if (avatar_->camera_mode != c.startMode) avatar_->SwitchCameras(avatar_->camera_mode);
    ASSERT_EQ(avatar_->camera_mode, c.startMode);
    hud.ChangeCamera(c.asked);
    EXPECT_EQ(avatar_->camera_mode, c.endMode) << c.startMode << " asked " << c.asked;
  }
}

TEST_F(ScopeTest, DuringAReloadAPressOnlyTurnsItOff) {
  WeaponCommon* sniper = Arm("Weapon_14");
  sniper->AmmoInClip = 1;
  sniper->Reload();
  ASSERT_TRUE(sniper->IsReload());
  // Read after the reload has begun, so that a difference could come only from the press or the
  // time after it.
  const float spread = InterfaceController::Instance().spread;
  sniper->Scope();
  EXPECT_FALSE(sniper->IsScopeEnabled);
  // The second look catches a scope that would come on with a delay.
  world_.RunFor(0.3);
  EXPECT_FALSE(sniper->IsScopeEnabled);
  EXPECT_FLOAT_EQ(Speed(), kNormal);
  EXPECT_FLOAT_EQ(InterfaceController::Instance().spread, spread) << "the sight is left alone";
}

}  // namespace
}  // namespace combat_test
