// Beam weapons (spin-up, shots, the drawn beam) and flamethrowers (the flame sphere under the
// crosshair, the flame's life) on the own avatar.
#include "WeaponKindsSupport.h"
#include "combat/weapons/FlameParticleHelper.h"
#include "combat/weapons/WeaponFlameThrower.h"
#include "combat/weapons/WeaponParamsHelper.h"
#include "combat/weapons/WeaponRay.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace combat_test {
namespace {

using BeamTest = WeaponKindsFixture;
using FlameThrowerTest = WeaponKindsFixture;

TEST_F(BeamTest, ATapShorterThanTheSpinUpFiresNothingAndAHoldShoots) {
  auto* beam = dynamic_cast<WeaponRay*>(Arm("Weapon_12"));
  ASSERT_NE(beam, nullptr);
  BotController* bot = PlaceBot({0.0f, 1.5f, 10.0f});
  world_.Step();
  const int clip = beam->AmmoInClip;
  Fire(6);  // 0.1 s of a 0.3 s spin-up
  world_.RunFor(1.0);
  EXPECT_EQ(static_cast<int>(beam->AmmoInClip), clip);
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  EXPECT_FALSE(avatar_->isShoot) << "wound down";

  GlobalVariables::isFire = true;
  world_.RunFor(0.6);  // spin-up, then one shot per 0.1 s
  auto* line = beam->Flare()->GetComponent<platform::LineRenderer>();
  ASSERT_EQ(line->PositionCount(), 2);
  const float drawn = glm::distance(line->GetPosition(0), line->GetPosition(1));
  EXPECT_GT(drawn, 8.5f) << "the beam ends on the bot, not at its range of 30";
  EXPECT_LT(drawn, 10.0f);
  GlobalVariables::isFire = false;
  world_.RunFor(0.5);
  const int shots = clip - beam->AmmoInClip;
  EXPECT_GE(shots, 2);
  EXPECT_LE(shots, 4);
  EXPECT_FLOAT_EQ(bot->hp, 100.0f - 5.0f * static_cast<float>(shots));
}

TEST_F(FlameThrowerTest, BurnsOnlyWhatIsInTheFlameAndUnderTheCrosshair) {
  WeaponCommon* flame = Arm("Weapon_13");  // flame centre 3 ahead of the emitter, radius 2.2
  ASSERT_NE(dynamic_cast<WeaponFlameThrower*>(flame), nullptr);
  const struct {
    glm::vec3 at;
    bool burns;
  } cases[] = {
      {{0.0f, 1.5f, 3.5f}, true},    // in the sphere, under the crosshair
      {{2.0f, 1.5f, 3.5f}, false},   // in the sphere, beside the crosshair
      {{0.0f, 1.5f, 12.0f}, false},  // under the crosshair, beyond the sphere
  };
  for (const auto& c : cases) {
    BotController* bot = PlaceBot(c.at);
    world_.Step();
    flame->DoDamage();
    EXPECT_EQ(bot->hp < 100.0f, c.burns) << c.at.x << " " << c.at.z;
    platform::Object::DestroyImmediate(&bot->GetGameObject());
  }
}

TEST_F(FlameThrowerTest, TwoCollidersOfOneCharacterBurnOnce) {
  WeaponCommon* flame = Arm("Weapon_13");
  BotController* bot = PlaceBot({0.0f, 1.5f, 3.5f});
  platform::GameObject* head = platform::GameObject::Create("Head");
  head->GetTransform().SetParent(&bot->GetTransform(), false);
  head->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.6f});
  head->SetLayer(9);
  head->AddComponent<platform::BoxCollider>(glm::vec3(0.4f));
  head->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::PlayerBot);
  world_.Step();
  flame->DoDamage();
  EXPECT_FLOAT_EQ(bot->hp, 96.0f);
}

TEST_F(FlameThrowerTest, TheFlameLivesWhileFiringAndAReloadWithAFullClipPutsItOut) {
  avatar_->GetGameObject().AddComponent<platform::AudioSource>()->playOnAwake = false;
  auto* flame = dynamic_cast<WeaponFlameThrower*>(Arm("Weapon_13"));
  ASSERT_NE(flame, nullptr);
  flame->Controller()->ShootSound = platform::AudioClip::Create("Flame", 1.0f);
  platform::ParticleSystem* emitter = flame->myEmitter.Get();
  ASSERT_NE(emitter, nullptr);
  GlobalVariables::isFire = true;
  world_.Step(3);
  EXPECT_TRUE(flame->_isFlameThrowerActive);
  EXPECT_TRUE(emitter->IsPlaying());
  EXPECT_EQ(emitter->GetTransform().Parent(), &avatar_->cam_fps->GetTransform()) << "rides on the view";
  platform::AudioSource* sound = flame->Controller()->AudioSource.Get();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(sound->loop);

  const int clip = flame->AmmoInClip;
  flame->AmmoInClip = clip;  // full: no reload starts
  flame->Reload();
  EXPECT_FALSE(flame->_isFlameThrowerActive);
  EXPECT_FALSE(emitter->IsPlaying());
  EXPECT_EQ(emitter->GetTransform().Parent(), &flame->GetTransform()) << "back on the model";
  EXPECT_FALSE(sound->IsPlaying()) << "the looped sound goes with the flame";

  world_.RunFor(0.15);  // still firing: the next shot lights it again
  EXPECT_TRUE(flame->_isFlameThrowerActive);
  GlobalVariables::isFire = false;
  world_.RunFor(0.3);
  EXPECT_FALSE(flame->_isFlameThrowerActive);
  EXPECT_FALSE(emitter->IsPlaying());
}

// The flamethrower's flash is flame: shown, it moves onto the main camera 0.01 s later (the
// emitter stays the weapon's own); hidden, it goes back to its barrel with its pose; shown
// when its model goes, it goes too instead of staying on the camera.
TEST_F(FlameThrowerTest, TheShownFlashRidesOnTheMainCameraAndGoesBackWhenHidden) {
  auto* flame = dynamic_cast<WeaponFlameThrower*>(Arm("Weapon_13"));
  ASSERT_NE(flame, nullptr);
  platform::GameObject* flash = flame->Flare();
  ASSERT_NE(flash->GetComponent<FlameParticleHelper>(), nullptr);
  EXPECT_EQ(flame->Points()->flares.size(), 1u);
  platform::Transform* barrel = flash->GetTransform().Parent();
  ASSERT_NE(barrel, nullptr);
  flash->GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
  flash->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
  platform::Camera* view = platform::Camera::Main();
  ASSERT_EQ(view, avatar_->cam_fps.Get());

  flame->ActivateFlare(true);
  EXPECT_EQ(flash->GetTransform().Parent(), barrel) << "not before 0.01 s";
  world_.RunFor(0.05);
  EXPECT_EQ(flash->GetTransform().Parent(), &view->GetTransform());
  EXPECT_EQ(flame->myEmitterTransform->Parent(), &flame->GetTransform()) << "the emitter is not the flash's to move";

  flame->ActivateFlare(false);
  world_.RunFor(0.05);
  EXPECT_EQ(flash->GetTransform().Parent(), barrel);
  EXPECT_LT(glm::distance(flash->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.1f, 0.0f)), 1e-5f);
  EXPECT_NEAR(flash->GetTransform().LocalEulerAngles().z, 15.0f, 1e-3f);

  flame->ActivateFlare(true);
  world_.RunFor(0.05);
  ASSERT_EQ(flash->GetTransform().Parent(), &view->GetTransform());
  const platform::Ref<platform::GameObject> shown(flash);
  avatar_->currWeapon = {};
  platform::Object::Destroy(&flame->GetGameObject());
  world_.RunFor(0.1);
  EXPECT_FALSE(shown) << "its model gone, the flash does not stay in the view";
}

}  // namespace
}  // namespace combat_test
