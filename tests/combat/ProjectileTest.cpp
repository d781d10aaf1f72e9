// Projectiles and grenades on one offline client: a launch makes no twin and sends nothing
// yet hurts; the blast's falloff, one hurt per character, the thrower's own body, the life
// timer, zone grenades, the enemies' grenade and the impulse shot.
#include <glm/geometric.hpp>

#include "ProjectileTestSupport.h"
#include "combat/CannonGrenade.h"
#include "combat/projectiles/GrenadeActivation.h"
#include "core/loading/LevelLoader.h"
#include "platform/realtime/SharedRealtime.h"

namespace combat_test {
namespace {

// Flies and detonates small hand-built projectiles on one offline client, where the expected
// damage can be worked out by hand. The fixture loads the projectile items, registers the test
// models and then starts the match. Tests go one of two ways from there: Throw launches a
// projectile that must find its own target, while a spawned one made kinematic, given a weapon and
// ended with Death blasts exactly where it was put. SetWeapon has to come before Death, since it
// supplies the damage. Ended projectiles go back to a pool, so their pointers can still be read
// and a later spawn may return the same object.
class ProjectileTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    LoadProjectileItems();
    RegisterProjectileModels();
    StartOfflineMatchWithLocalRecord();
  }
  // Frames until the condition holds, at most `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 3.0) {
    for (double t = 0.0; t < seconds; t += world_.FrameSeconds()) {
      if (done()) return true;
      world_.Step();
    }
    return done();
  }
};

TEST_F(ProjectileTest, AnOfflineLaunchHasNoTwinSendsNothingAndItsBlastStillHurts) {
  BotController* bot = PlaceBot({0, 1, 5});
  world_.Step();
  // The bot's origin is 4 ahead, which at 30 per second takes less than 0.14 s, far inside the
  // grenade's 2 s life. The end seen below is therefore the hit and not the timer.
  auto* grenade = Throw<Grenade>(kGrenadeModel, {0, 1, 1}, {0, 0, 30}, "Weapon_260", 50.0f);
  ASSERT_NE(grenade, nullptr);
  EXPECT_FALSE(grenade->PhotonWhizzbang);
  EXPECT_FALSE(grenade->IsAlreadyDestroyed());
  EXPECT_EQ(platform::Object::FindObjectOfType<PhotonWhizzbang>(true), nullptr);

  ASSERT_TRUE(RunUntil([&] { return grenade->IsAlreadyDestroyed(); }));
  // It stuck 0.1 off the bot's face and hurt it by 50 / max(1, distance to the bot's origin).
  EXPECT_FLOAT_EQ(bot->hp, 50.0f);
  EXPECT_FALSE(grenade->GetGameObject().ActiveSelf());  // back in the pool
  EXPECT_EQ(platform::Object::FindObjectOfType<PhotonWhizzbang>(true), nullptr);
  EXPECT_FALSE(log_.Contains("pushed back twice"));
}

TEST_F(ProjectileTest, BlastDamageFallsWithDistanceRoundingTiesToEven) {
  struct Case {
    float damage, distance, expected;
  };
  // Damage is divided by the distance, but by no less than 1, and rounded to a whole number. So
  // 0.5 away still gives 100, 100 / 3 = 33.3 gives 33 and 100 / 250 = 0.4 gives 0. The ties show
  // the rounding: 5 / 2 = 2.5 goes down to 2, while 7 / 2 = 3.5 goes up to 4.
  const Case cases[] = {{100, 0.5f, 100}, {100, 1, 100}, {100, 2, 50}, {100, 3, 33}, {100, 4, 25},
                        {100, 5.1f, 20},  {100, 250, 0}, {5, 2, 2},    {7, 2, 4},     {100, 5000, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Grenade::DamageAtDistance(c.damage, c.distance), c.expected) << c.damage << " at " << c.distance;
  }
  // The same through a real blast: the distance is to the receiver's origin, even behind a wall.
  BotController* near = PlaceBot({0, 1, 2}, "Near");
  BotController* behindWall = PlaceBot({0, 1, -2.5f}, "Behind");
  PlaceWall({0, 1, -1}, {4, 4, 0.2f});
  world_.Step();
  Whizzbang* grenade = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 1, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(grenade, nullptr);
  // A kinematic body neither falls nor is pushed, so the distances at the blast are exactly those
  // of the spawn point.
  grenade->Rigidbody()->SetIsKinematic(true);
  grenade->SetWeapon("Weapon_260", 100.0f, grenade->LayerzToHit);
  grenade->Death();
  // The first bot is 2 away, 100 / 2 = 50; the one behind the wall is 2.5 away, 100 / 2.5 = 40.
  EXPECT_FLOAT_EQ(100.0f - near->hp, 50.0f);
  EXPECT_FLOAT_EQ(100.0f - behindWall->hp, 40.0f);
}

TEST_F(ProjectileTest, ACharacterWithHeadAndBodyCollidersIsHurtOnce) {
  BotController* bot = PlaceBot({0, 1, 1.5f});
  // The head is a second receiver with its own collider on the same bot, so the blast meets this
  // character twice.
  platform::GameObject* head = platform::GameObject::Create("Head_Rotate");
  head->GetTransform().SetParent(&bot->GetTransform(), false);
  head->GetTransform().SetLocalPosition({0, 1.2f, 0});
  head->SetLayer(9);
  head->AddComponent<platform::SphereCollider>(0.3f);
  head->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::PlayerBot);
  world_.Step();
  Whizzbang* grenade = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 1, 0}, glm::quat(1, 0, 0, 0));
  grenade->Rigidbody()->SetIsKinematic(true);
  grenade->SetWeapon("Weapon_260", 30.0f, grenade->LayerzToHit);
  grenade->Death();
  // One hurt: 30 / 1.5 = 20 through the first collider met (the head's would be 30 / 1.9, x2).
  const float taken = 100.0f - bot->hp;
  // Which collider is met first is left open. The body gives 20; the head, about 1.92 away, gives
  // 30 / 1.92 rounded to 16 and doubled to 32. Hurting through both would take 52 and fail.
  EXPECT_TRUE(taken == 20.0f || taken == 32.0f) << taken;
}

TEST_F(ProjectileTest, DeathTwiceReturnsToThePoolOnceAndExplodesOnce) {
  BotController* bot = PlaceBot({0, 1, 1});
  world_.Step();
  Whizzbang* grenade = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 1, 0}, glm::quat(1, 0, 0, 0));
  grenade->Rigidbody()->SetIsKinematic(true);
  grenade->SetWeapon("Weapon_260", 10.0f, grenade->LayerzToHit);
  grenade->Death();
  // The second call must change nothing: another blast would leave the bot at 80, and another
  // return to the pool would be logged.
  grenade->Death();
  EXPECT_FLOAT_EQ(bot->hp, 90.0f);
  EXPECT_FALSE(log_.Contains("pushed back twice"));
  // The pool hands the same object out again, alive.
  Whizzbang* again = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 5, 0}, glm::quat(1, 0, 0, 0));
  // The same pointer proves the reuse, and the state left by Death must have been cleared for the
  // next flight.
  EXPECT_EQ(again, grenade);
  EXPECT_FALSE(again->IsAlreadyDestroyed());
}

TEST_F(ProjectileTest, AFirstContactWithTheThrowersOwnBodyNeitherExplodesNorDetectsMore) {
  // The own avatar stands between the throw and a bot further on.
  avatar_->controller.body->SetEnabled(true);
  BotController* bot = PlaceBot({0, 1, 4});
  world_.Step();
  auto* grenade = Throw<Grenade>(kGrenadeModel, {0, 0.9f, -1.5f}, {0, 0, 20}, "Weapon_260", 50.0f);
  ASSERT_NE(grenade, nullptr);
  // At 20 per second this covers 8 units. The avatar is 1.5 from the throw and the bot 5.5, so
  // both have been passed.
  world_.RunFor(0.4);  // through the avatar and the bot
  EXPECT_FALSE(grenade->IsAlreadyDestroyed());
  // With the sweep switched off after touching the thrower, the grenade can no longer notice the
  // bot further on.
  EXPECT_FALSE(grenade->DontGoThroughThings()->Enabled());
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  // Its life (item "LifeTime" 2 s) ends it: the pool gets it back.
  world_.RunFor(2.0);
  // By now 2.4 s have passed since the throw, beyond the 2 s life.
  EXPECT_TRUE(grenade->IsAlreadyDestroyed());
  EXPECT_FALSE(grenade->GetGameObject().ActiveSelf());
}

TEST_F(ProjectileTest, TheLifeTimerIsCappedAndCoversAModelWithoutALife) {
  Whizzbang* grenade = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  // Held in the air, the grenade touches nothing, so only the timer can end it.
  grenade->Rigidbody()->SetIsKinematic(true);
  grenade->SetWeapon("Weapon_0", 10.0f, grenade->LayerzToHit);  // a rifle: no "LifeTime"
  // One second before the limit it must still live; the next run goes half a second past it.
  world_.RunFor(Whizzbang::MaxLifeSeconds - 1.0);
  EXPECT_FALSE(grenade->IsAlreadyDestroyed());
  world_.RunFor(1.5);
  EXPECT_TRUE(grenade->IsAlreadyDestroyed());
}

TEST_F(ProjectileTest, AZoneGrenadeHurtsABotInItsZoneEveryPeriodUntilItDies) {
  BotController* bot = PlaceBot({0, 1.5f, 1});
  // With 5 a pass, 12 falls to 7 and 2, and the third pass kills. That lets one short test cover
  // both the period and a death inside the zone.
  bot->hp = 12.0f;
  PlaceWall({0, -0.5f, 0}, {10, 1, 10});  // the floor it settles on
  world_.Step();
  auto* zone = Throw<ExplosionGrenade>(kZoneModel, {0, 1, 0}, {0, -20, 0}, "Weapon_261", 5.0f);
  ASSERT_NE(zone, nullptr);
  EXPECT_FLOAT_EQ(zone->TimeForDamage(), 0.5f);
  // A weapon whose item gives no period would hurt on every frame: it gets a second.
  Whizzbang* other = Whizzbang::SpawnWhizzbangOrigin(kZoneModel, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  other->SetWeapon("Weapon_0", 5.0f, other->LayerzToHit);
  // The cast needs no check, because the zone model was registered with this component.
  EXPECT_FLOAT_EQ(static_cast<ExplosionGrenade*>(other)->TimeForDamage(), ExplosionGrenade::DefaultTimeForDamage);
  EXPECT_TRUE(log_.Contains("gives no positive RapidDamage"));
  other->Death();
  ASSERT_TRUE(RunUntil([&] { return zone->IsDamageRunning(); }, 1.0));
  // Kept from here on, so that the checker can still be looked at after the bot's death and after
  // the zone's own.
  CheckCollidersObjects* checker = zone->_colliderCheckers[0].Get();
  ASSERT_TRUE(RunUntil([&] { return bot->hp < 12.0f; }, 0.5));
  // The zone takes the full 5: unlike a blast, it does not divide by the distance.
  EXPECT_FLOAT_EQ(bot->hp, 7.0f);
  world_.RunFor(0.5);
  EXPECT_FLOAT_EQ(bot->hp, 2.0f);
  world_.RunFor(0.5);
  // The third pass takes more than the 2 left, so the test accepts 0 as well as a value below it.
  EXPECT_LE(bot->hp, 0.0f);
  EXPECT_TRUE(checker->DamagedGetters.empty());  // the dead bot left the zone's map
  EXPECT_FALSE(zone->IsAlreadyDestroyed());      // the zone stays until its Death
  // ... which its life brings (item "LifeTime" 20 s); its zone goes back to its start pose.
  world_.RunFor(20.0);
  EXPECT_TRUE(zone->IsAlreadyDestroyed());
  EXPECT_EQ(checker->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(ProjectileTest, AReceiverDestroyedInsideAZoneIsSkippedAndTheOthersStillHurt) {
  BotController* gone = PlaceBot({0, 1.5f, 1}, "Gone");
  BotController* stays = PlaceBot({0, 1.5f, -1}, "Stays");
  PlaceWall({0, -0.5f, 0}, {10, 1, 10});
  world_.Step();
  auto* zone = Throw<ExplosionGrenade>(kZoneModel, {0, 1, 0}, {0, -20, 0}, "Weapon_261", 5.0f);
  ASSERT_TRUE(RunUntil([&] { return stays->hp < 100.0f; }, 1.0));
  // Destroyed at once and between two passes, so the next pass must cope with a receiver that was
  // listed but is gone.
  platform::Object::DestroyImmediate(&gone->GetGameObject());
  world_.RunFor(0.5);
  // Two passes of 5 have reached the remaining bot, which shows that the lost receiver did not cut
  // the pass short.
  EXPECT_FLOAT_EQ(stays->hp, 90.0f);
  EXPECT_FALSE(zone->IsAlreadyDestroyed());
}

TEST_F(ProjectileTest, ArmingVisualsGrowOverTheLifeAndARefreshRestoresTheUnarmedLook) {
  Whizzbang::RegisterTemplate("Whizzbangs/Armed", [](platform::GameObject& root) {
    BuildBall<Grenade>(root);
    platform::GameObject* shell = platform::GameObject::Create("Shell");
    shell->GetTransform().SetParent(&root.GetTransform(), false);
    platform::GameObject* light = platform::GameObject::Create("Light");
    light->GetTransform().SetParent(&root.GetTransform(), false);
    // Inactive is the unarmed look; arming switches the light on, and the refresh has to switch it
    // off again.
    light->SetActive(false);
    auto* activation = root.AddComponent<GrenadeActivation>();
    activation->isScaling = true;
    activation->_scalingObject = &shell->GetTransform();
    // This is growth added over the whole life, not the scale reached: the shell starts at 1 and
    // gains 2 in 20 s, or 0.1 per second.
    activation->_finalScale = 2.0f;
    activation->needReActivate = true;
    activation->_activationObjects = {light};
  });
  Whizzbang* mine = Whizzbang::SpawnWhizzbangOrigin("Whizzbangs/Armed", {0, 50, 0}, glm::quat(1, 0, 0, 0));
  mine->Rigidbody()->SetIsKinematic(true);
  mine->SetWeapon("Weapon_261", 5.0f, mine->LayerzToHit);  // lives 20 s
  platform::Transform* shell = mine->GetTransform().Find("Shell");
  platform::Transform* light = mine->GetTransform().Find("Light");
  mine->OnCrushActivation();
  EXPECT_TRUE(light->GetGameObject().ActiveSelf());
  world_.RunFor(10.0);
  // The tolerance of 0.05 equals half a second of growth, enough to absorb a few frames of timing.
  EXPECT_NEAR(shell->LocalScale().x, 2.0f, 0.05f);  // halfway: 1 + 10 x 2 / 20
  mine->Death();
  EXPECT_EQ(shell->LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(light->GetGameObject().ActiveSelf());
}

TEST_F(ProjectileTest, TheEnemiesGrenadeHurtsOnlyTheLocalPlayerDuringAMatch) {
  // Makes the avatar the local player, whose health is the global playerHealth and not a field of
  // a bot.
  GlobalVariables::myPlayer = &avatar_->GetGameObject();
  BotController* bot = PlaceBot({0, 1, 1});
  world_.Step();
  GlobalVariables::playerHealth = 100.0f;
  auto blast = [&](const glm::vec3& at) {
    Whizzbang* grenade = Whizzbang::SpawnWhizzbangOrigin(kEvilModel, at, glm::quat(1, 0, 0, 0));
    grenade->Rigidbody()->SetIsKinematic(true);
    grenade->SetWeapon("Weapon_260", 10.0f, grenade->LayerzToHit);
    grenade->Death();
  };
  blast({0, 0, 2});  // 2 from the avatar's origin: 5
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 95.0f);
  // The bot is about 1.4 from this blast, nearer than the avatar, so it was spared for being a bot
  // and not for its distance.
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  blast({0, 0, 3.5f});  // beyond the blast radius
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 95.0f);
  BattleController::Controller()->IsActive = false;
  // At distance 1 this would cost the full 10; with the match inactive it must cost nothing.
  blast({0, 0, 1});
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 95.0f);
}

TEST_F(ProjectileTest, AnImpulseHurtsOnlyWhatItHitAndMarksOnlyStainableSurfaces) {
  BotController* hit = PlaceBot({0, 1, 3}, "Hit");
  // Placed 1.2 to the side, close enough for a grenade's blast to hurt it, so full health shows
  // that the impulse spares bystanders.
  BotController* beside = PlaceBot({1.2f, 1, 3}, "Beside");
  world_.Step();
  auto* shot = Throw<Impulse>(kImpulseModel, {0, 1, 0}, {0, 0, 40}, "Weapon_9", 40.0f);
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(shot->Rigidbody()->UseGravity());
  ASSERT_TRUE(RunUntil([&] { return shot->IsAlreadyDestroyed(); }, 1.0));
  EXPECT_FLOAT_EQ(hit->hp, 60.0f);
  EXPECT_FLOAT_EQ(beside->hp, 100.0f);
  // The mark hangs on the bot it hit.
  ASSERT_EQ(hit->GetTransform().ChildCount(), 1);
  EXPECT_EQ(hit->GetTransform().GetChild(0)->GetGameObject().Name(), Grenade::DefaultExplosionPath);

  // The pooled shot flies again and ends in the air: its last target is not hurt again.
  Whizzbang* reused = Whizzbang::SpawnWhizzbangOrigin(kImpulseModel, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  // The next check means something only if the very shot that hit the bot is flown again, hence
  // the ASSERT.
  ASSERT_EQ(reused, shot);
  reused->SetWeapon("Weapon_9", 40.0f, reused->LayerzToHit);
  // No contact came before this Death, so a target remembered from the earlier flight would take
  // another 40 here.
  reused->Death();
  EXPECT_FLOAT_EQ(hit->hp, 60.0f);

  platform::GameObject* glass = PlaceWall({0, 1, -3}, {4, 4, 0.2f});
  glass->SetTag(Impulse::NonStainableTag);
  world_.Step();
  // Fired the opposite way from the bots, so the tagged wall is the only thing in its path.
  auto* second = Throw<Impulse>(kImpulseModel, {0, 1, 0}, {0, 0, -40}, "Weapon_9", 40.0f);
  ASSERT_TRUE(RunUntil([&] { return second->IsAlreadyDestroyed(); }, 1.0));
  EXPECT_EQ(glass->GetTransform().ChildCount(), 0);
}

TEST_F(ProjectileTest, DestroyAllAndALevelChangeEndEveryLiveProjectile) {
  Whizzbang* first = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  Whizzbang* second = Whizzbang::SpawnWhizzbangOrigin(kImpulseModel, {5, 50, 0}, glm::quat(1, 0, 0, 0));
  Whizzbang::DestroyAll.Invoke();
  EXPECT_TRUE(first->IsAlreadyDestroyed());
  EXPECT_TRUE(second->IsAlreadyDestroyed());
  // The pool may hand out the first grenade again, so this also covers a reused projectile that
  // must still answer the event.
  Whizzbang* third = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  LevelLoader::onLevelChanging.Invoke();
  EXPECT_TRUE(third->IsAlreadyDestroyed());
}

TEST_F(ProjectileTest, OnlyRegisteredModelsAreMadeForAnotherClient) {
  platform::GameObject* carrier = platform::GameObject::Create("Twin");
  carrier->AddComponent<platform::NetworkView>();
  auto* twin = carrier->AddComponent<PhotonWhizzbang>();
  // "Player" is a resource, but no projectile model: never made from a text off the wire.
  EXPECT_EQ(Whizzbang::SpawnWhizzbangCopy("Player", *twin), nullptr);
  EXPECT_EQ(Whizzbang::SpawnWhizzbangCopy("../Whizzbangs/Grenade_Test", *twin), nullptr);
  // The own avatar is still the only player object, so the refused "Player" text did not build one
  // on the way.
  EXPECT_EQ(platform::Object::FindObjectsOfType<PlayerManager_2>(true).size(), 1u);
  Whizzbang* copy = Whizzbang::SpawnWhizzbangCopy(kGrenadeModel, *twin);
  ASSERT_NE(copy, nullptr);
  // The copy takes no part in collisions: its body is kinematic, and its collider and sweep are
  // off. It therefore cannot find a hit of its own.
  EXPECT_TRUE(copy->Rigidbody()->IsKinematic());
  EXPECT_FALSE(copy->Collider()->Enabled());
  EXPECT_FALSE(copy->DontGoThroughThings()->Enabled());
}

TEST_F(ProjectileTest, AModelWithoutLayersGetsTheSixDefaultsAndAMaskIsKept) {
  Whizzbang::RegisterTemplate("Whizzbangs/Masked", [](platform::GameObject& root) {
    BuildBall<Grenade>(root);
    // One bit stands for one layer, so this model hits layer 9 alone; the other model leaves the
    // mask unset.
    root.GetComponent<Grenade>()->LayerzToHit = 1u << 9;
  });
  Whizzbang* plain = Whizzbang::SpawnWhizzbangOrigin(kGrenadeModel, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  Whizzbang* masked = Whizzbang::SpawnWhizzbangOrigin("Whizzbangs/Masked", {0, 50, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(plain->LayerzToHit, platform::LayerMask::GetMask({"Default", "Bot", "Player", "LocalPlayer",
                                                             "IgnoreDetailGenerator", "Terrain"}));
  // The given mask stays as it is and is not merged with the defaults.
  EXPECT_EQ(masked->LayerzToHit, 1u << 9);
}

TEST(VectorDataTest, GoesOnTheWireAsTwelveBigEndianBytes) {
  const auto bytes = CannonGrenade::Serialize({1.5f, -2.0f, 0.0f});
  // The three floats follow in the order x, y, z with the highest byte first: 1.5 is 0x3FC00000,
  // -2 is 0xC0000000 and 0 is four zero bytes.
  const std::vector<uint8_t> expected = {0x3F, 0xC0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(bytes, expected);
  // An exact comparison is fine here, since these values are represented exactly as floats and
  // pass through unchanged.
  EXPECT_EQ(CannonGrenade::Deserialize(bytes).ToVector3(), glm::vec3(1.5f, -2.0f, 0.0f));
}

}  // namespace
}  // namespace combat_test
