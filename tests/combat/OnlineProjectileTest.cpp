// Projectiles between two clients of the in-process room server: the program's own player
// (Alice) throws, Bob's client shows the copy that her stream moves. A copy never hurts, a
// shot at a copy ends the projectile everywhere, one Death means one network destroy, and
// calls that name an unknown model or come from a client that does not own the twin do
// nothing.
#include <typeinfo>

#include <glm/geometric.hpp>

#include "OnlineProjectileFixture.h"
#include "ProjectileTestSupport.h"
#include "combat/CannonGrenade.h"
#include "combat/projectiles/ProjectileModels.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponGrenade.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "combat/weapons/WeaponResources.h"
#include "match/battleroyale/SyncBattleRoyaleStep.h"
#include "rooms/RoomsTestSupport.h"

namespace combat_test {
namespace {

using platform::SharedRealtime;
using platform::SharedRealtimePtr;

class OnlineProjectileTest : public OnlineProjectileFixture {
 protected:
  void SetUp() override {
    OnlineProjectileFixture::SetUp();
    platform::LayerMask::SetLayerName(9, "Bot");
  }

  // The twins on one client, in creation order.
  static std::vector<PhotonWhizzbang*> TwinsOn(const std::shared_ptr<platform::RealtimeClient>& client) {
    std::vector<PhotonWhizzbang*> twins;
    for (PhotonWhizzbang* twin : platform::Object::FindObjectsOfType<PhotonWhizzbang>(true)) {
      if (twin->View() && twin->View()->Client() == client) twins.push_back(twin);
    }
    return twins;
  }
  // Bob's copy of Alice's projectile, once it is made.
  Whizzbang* BobsCopy() {
    Whizzbang* copy = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      for (PhotonWhizzbang* twin : TwinsOn(bob_)) {
        if (twin->Projectile()) copy = twin->Projectile();
      }
      return copy != nullptr;
    }));
    return copy;
  }
  Grenade* Launch(const glm::vec3& from, const glm::vec3& velocity, float damage = 50.0f) {
    return Throw<Grenade>(kGrenadeModel, from, velocity, "Weapon_261", damage);  // lives 20 s
  }

};

TEST_F(OnlineProjectileTest, TheCopyFollowsTheOwnersStreamAndItsContactNeverHurts) {
  Grenade* grenade = Launch({0, 20, 0}, {3, 0, 0});
  ASSERT_NE(grenade, nullptr);
  ASSERT_TRUE(grenade->PhotonWhizzbang);
  EXPECT_TRUE(grenade->PhotonWhizzbang->IsMine());
  EXPECT_EQ(&grenade->GetTransform().Parent()->GetGameObject(), &grenade->PhotonWhizzbang->GetGameObject());

  Whizzbang* copy = BobsCopy();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, grenade);
  EXPECT_EQ(copy->GetGameObject().Name(), kGrenadeModel);
  EXPECT_TRUE(copy->Rigidbody()->IsKinematic());
  EXPECT_FALSE(copy->DontGoThroughThings()->Enabled());
  // The copy is moved by the stream toward where the owner's projectile is.
  ASSERT_TRUE(PumpUntil([&] { return copy->GetTransform().Position().x > 0.5f; }));
  grenade->Rigidbody()->SetIsKinematic(true);
  ASSERT_TRUE(PumpUntil([&] {
    return glm::distance(copy->GetTransform().Position(), grenade->GetTransform().Position()) < 0.01f;
  }));

  // A contact of the copy with a bot: no damage, nothing sent.
  BotController* bot = PlaceBot({0, 10, 0});
  world_.Step();
  platform::RaycastHit hit = platform::RaycastHit::AtPoint(bot->GetTransform().Position());
  hit.collider = bot->GetComponent<platform::Collider>();
  copy->SendDamage(bot->GetComponent<DamageGetter>(), hit, 30.0f);
  copy->Crush(hit);
  Settle();
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  EXPECT_FALSE(grenade->IsAlreadyDestroyed()) << "the copy's end sent nothing to the owner";
}

TEST_F(OnlineProjectileTest, DeathTwiceIsOnePoolReturnAndOneNetworkDestroyThatEndsTheCopy) {
  Grenade* grenade = Launch({0, 20, 0}, {0, 0, 0});
  Whizzbang* copy = BobsCopy();
  ASSERT_NE(copy, nullptr);
  grenade->Death();
  grenade->Death();
  ASSERT_TRUE(PumpUntil([&] { return TwinsOn(SharedRealtimePtr()).empty() && TwinsOn(bob_).empty(); }));
  EXPECT_TRUE(copy->IsAlreadyDestroyed());
  EXPECT_FALSE(copy->GetGameObject().ActiveSelf());  // back in Bob's side of the pool, not destroyed
  EXPECT_FALSE(grenade->GetGameObject().ActiveSelf());
  EXPECT_FALSE(log_.Contains("pushed back twice"));
  EXPECT_FALSE(log_.Contains("may be destroyed only by its owner"));
  EXPECT_FALSE(log_.Contains("was not instantiated through the room service"));
  EXPECT_FALSE(log_.Contains("network destroy"));
}

TEST_F(OnlineProjectileTest, AProjectileThatMeetsNothingEndsByItsLifeAndTakesBothTwinsWithIt) {
  // Thrown into the void: no contact ever; item "LifeTime" 2 s.
  Grenade* grenade = Throw<Grenade>(kGrenadeModel, {0, 20, 0}, {0, 5, 0}, "Weapon_260", 10.0f);
  Whizzbang* copy = BobsCopy();
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return grenade->IsAlreadyDestroyed(); }));
  ASSERT_TRUE(PumpUntil([&] { return TwinsOn(SharedRealtimePtr()).empty() && TwinsOn(bob_).empty(); }));
  EXPECT_TRUE(copy->IsAlreadyDestroyed());
  EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
}

TEST_F(OnlineProjectileTest, AShotAtTheCopyEndsTheProjectileOnEveryClientTheShooterIncluded) {
  Grenade* grenade = Launch({0, 20, 0}, {0, 0, 0});
  Whizzbang* copy = BobsCopy();
  ASSERT_NE(copy, nullptr);
  copy->Hitted();  // Bob shot his copy
  EXPECT_TRUE(copy->IsAlreadyDestroyed());
  ASSERT_TRUE(PumpUntil([&] { return grenade->IsAlreadyDestroyed(); }));
  ASSERT_TRUE(PumpUntil([&] { return TwinsOn(SharedRealtimePtr()).empty() && TwinsOn(bob_).empty(); }));
}

TEST_F(OnlineProjectileTest, AStuckProjectileIsPlacedOnTheSamePartOfTheSamePlayerOnOtherClients) {
  // A player's object at the scene root with a body part (this process's world is shared by
  // both clients, so Bob's client finds the same object).
  platform::GameObject* target = platform::GameObject::Create("Target");
  target->GetTransform().SetPosition({10, 0, 0});
  platform::GameObject* spine = platform::GameObject::Create("Spine");
  spine->GetTransform().SetParent(&target->GetTransform(), false);
  spine->GetTransform().SetLocalPosition({0, 1, 0});
  spine->AddComponent<platform::BoxCollider>(glm::vec3(0.5f));
  auto* receiver = spine->AddComponent<DamageGetter>();
  receiver->SetDamageType(TypeDamage::Player);

  Grenade* grenade = Launch({0, 20, 0}, {0, 0, 0});
  Whizzbang* copy = BobsCopy();
  ASSERT_NE(copy, nullptr);
  grenade->Rigidbody()->SetIsKinematic(true);
  grenade->GetTransform().SetParent(&spine->GetTransform(), false);
  grenade->GetTransform().SetLocalPosition({0.1f, 0.2f, 0.3f});
  platform::RaycastHit hit = platform::RaycastHit::AtPoint({10, 1, 0});
  hit.collider = spine->GetComponent<platform::Collider>();
  grenade->SetWhizzbangOnOther(receiver, hit);
  ASSERT_TRUE(PumpUntil([&] { return copy->GetTransform().Parent() == &spine->GetTransform(); }));
  EXPECT_LT(glm::distance(copy->GetTransform().LocalPosition(), glm::vec3(0.1f, 0.2f, 0.3f)), 1e-5f);

  // On a wall: the world pose, no parent.
  grenade->GetTransform().SetParent(nullptr, true);
  grenade->GetTransform().SetPosition({3, 4, 5});
  grenade->SetWhizzbangOnOther(nullptr, platform::RaycastHit::AtPoint({3, 4, 5}));
  ASSERT_TRUE(PumpUntil([&] { return copy->GetTransform().Parent() == nullptr; }));
  EXPECT_LT(glm::distance(copy->GetTransform().Position(), glm::vec3(3, 4, 5)), 1e-4f);
}

TEST_F(OnlineProjectileTest, ACannonBurstReachesOnlyACannonCopyAndOnlyWithItsOwnTypes) {
  SyncBattleRoyaleStep(0).ProcessStep();  // registers the vector type, code 98
  Whizzbang::RegisterTemplate("Whizzbangs/Cannon_Test", BuildBall<CannonGrenade>);
  using Vector = CannonGrenade::VectorData;
  const platform::RealtimeArgs burst = {platform::RealtimeTypes::ToValue(Vector{1.5f, -2.0f, 0.0f}),
                                        platform::RealtimeTypes::ToValue(Vector{0.0f, 1.0f, 0.0f}), int16_t{30},
                                        int16_t{4}};
  auto* cannon = Throw<CannonGrenade>("Whizzbangs/Cannon_Test", {0, 20, 0}, {0, 0, 0}, "Weapon_261", 10.0f);
  ASSERT_NE(cannon, nullptr);
  auto* copy = dynamic_cast<CannonGrenade*>(BobsCopy());
  ASSERT_NE(copy, nullptr);
  // Wrong types (an int for the angle, a 4-byte vector) are ignored; then the real burst.
  platform::RealtimeArgs wrongAngle = burst;
  wrongAngle[2] = int32_t{30};
  platform::RealtimeArgs shortVector = burst;
  shortVector[0] = platform::WireCustom{CannonGrenade::VectorDataTypeCode, {0x3F, 0xC0, 0, 0}};
  cannon->PhotonWhizzbang->SendRPC(PhotonWhizzbang::CreateArrowsToOtherCall, wrongAngle);
  cannon->PhotonWhizzbang->SendRPC(PhotonWhizzbang::CreateArrowsToOtherCall, shortVector);
  cannon->PhotonWhizzbang->SendRPC(PhotonWhizzbang::CreateArrowsToOtherCall, burst);
  ASSERT_TRUE(PumpUntil([&] { return copy->bursts > 0; }));
  Settle(0.1);
  EXPECT_EQ(copy->bursts, 1);
  EXPECT_EQ(copy->angle, 30);
  EXPECT_EQ(copy->lastBurstStart, glm::vec3(1.5f, -2.0f, 0.0f));

  // The same call for a plain grenade's twin does nothing.
  Grenade* grenade = Launch({5, 20, 0}, {0, 0, 0});
  Whizzbang* plainCopy = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    for (PhotonWhizzbang* twin : TwinsOn(bob_)) {
      if (twin->Projectile() && twin->Projectile() != copy) plainCopy = twin->Projectile();
    }
    return plainCopy != nullptr;
  }));
  grenade->PhotonWhizzbang->SendRPC(PhotonWhizzbang::CreateArrowsToOtherCall, burst);
  Settle(0.1);
  EXPECT_FALSE(plainCopy->IsAlreadyDestroyed());
  EXPECT_EQ(copy->bursts, 1);
}

TEST_F(OnlineProjectileTest, CallsNamingAnUnknownModelOrFromANonOwnerDoNothing) {
  // The owner names a resource that is no projectile model: Bob makes nothing of it.
  platform::GameObject* carrier =
      SharedRealtime().Instantiate(PhotonWhizzbang::ResourcePath, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(carrier, nullptr);
  carrier->GetComponent<PhotonWhizzbang>()->SendRPC(PhotonWhizzbang::SetWhizzbangCopiesCall, {std::string("Player")});
  carrier->GetComponent<PhotonWhizzbang>()->SendRPC(PhotonWhizzbang::SetWhizzbangCopiesCall, {int32_t{7}});
  ASSERT_TRUE(PumpUntil([&] { return log_.Contains("a copy of unknown model 'Player' refused"); }));
  ASSERT_EQ(TwinsOn(bob_).size(), 1u);
  EXPECT_EQ(TwinsOn(bob_)[0]->Projectile(), nullptr);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<PlayerManager_2>(true).empty());

  // Bob, who does not own Alice's twin, tells her projectile to explode: ignored.
  Grenade* grenade = Launch({0, 20, 0}, {0, 0, 0});
  ASSERT_NE(BobsCopy(), nullptr);
  PhotonWhizzbang* bobsTwin = nullptr;
  for (PhotonWhizzbang* twin : TwinsOn(bob_)) {
    if (twin->Projectile()) bobsTwin = twin;
  }
  ASSERT_NE(bobsTwin, nullptr);
  ASSERT_TRUE(bobsTwin->View()->Call(PhotonWhizzbang::SetWhizzbangOnOtherCall, platform::CallTarget::Others,
                                     {glm::vec3(0, -50, 0), glm::vec3(0), std::string(), std::string()}));
  ASSERT_TRUE(PumpUntil([&] { return log_.Contains("from a client that does not own it ignored"); }));
  EXPECT_GT(grenade->GetTransform().Position().y, 10.0f);
  EXPECT_FALSE(grenade->IsAlreadyDestroyed());
}

TEST_F(OnlineProjectileTest, EveryBuiltInModelThrownHereIsACopyOfTheSameKindOnTheOtherClient) {
  const char* models[] = {ProjectileModels::GrenadePath,     ProjectileModels::RocketPath,
                          ProjectileModels::EvilGrenadePath, ProjectileModels::ZoneGrenadePath,
                          ProjectileModels::VelcroGrenadePath, ProjectileModels::MinePath,
                          ProjectileModels::SpherePath,      ProjectileModels::HealSpherePath,
                          ProjectileModels::CannonballPath,  ProjectileModels::ArrowPath,
                          ProjectileModels::LeechPath,       ProjectileModels::ImpulsePath,
                          ProjectileModels::RollingChargePath};
  float height = 40.0f;
  for (const char* model : models) {
    SCOPED_TRACE(model);
    Whizzbang* thrown = Throw(model, {0, height, 0}, {0, 0, 0}, "Weapon_261", 10.0f);
    height += 5.0f;
    ASSERT_NE(thrown, nullptr);
    thrown->Rigidbody()->SetIsKinematic(true);
    Whizzbang* copy = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
      for (PhotonWhizzbang* twin : TwinsOn(bob_)) {
        Whizzbang* made = twin->Projectile();
        if (made && made->GetGameObject().Name() == model && !made->IsAlreadyDestroyed()) copy = made;
      }
      return copy != nullptr;
    }));
    EXPECT_EQ(typeid(*copy), typeid(*thrown));
    thrown->Death();
    ASSERT_TRUE(PumpUntil([&] { return copy->IsAlreadyDestroyed(); }));
  }
}

TEST_F(OnlineProjectileTest, ALaunchFromAWallAtTheAvatarsFeetReachesTheOtherClientWhole) {
  // The impulse gun launches the built-in grenade; a block whose lower face runs through the
  // avatar's feet holds its barrel, so the launch starts where its ray hits at distance 0.
  WeaponResources::RegisterAll();
  PlayerTemplate::Register();
  ASSERT_NE(SharedRealtime().Instantiate("Player", {0, 20, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* mine = nullptr;
  for (PlayerManager_2* avatar : platform::Object::FindObjectsOfType<PlayerManager_2>(true)) {
    if (avatar->IsMine()) mine = avatar;
  }
  ASSERT_NE(mine, nullptr);
  world_.Step(2);
  mine->motor.body->SetEnabled(false);
  mine->controller.body->SetEnabled(false);
  platform::GameObject* model = WeaponModelsLoader::SpawnWeaponModel("Weapon_9", mine->container.Get(), true);
  ASSERT_NE(model, nullptr);
  model->GetComponent<WeaponController>()->Init(mine->anim(), mine, 1);
  auto* launcher = dynamic_cast<WeaponGrenade*>(model->GetComponent<WeaponController>()->MyWeaponLogic.Get());
  ASSERT_NE(launcher, nullptr);
  mine->currWeapon = launcher;
  launcher->Armed(mine->wpn_right());
  world_.Step();
  const glm::vec3 feet = mine->GetTransform().Position();
  const float height = 2.0f * (launcher->FirePoint()->Position().y - feet.y) + 1.0f;
  ASSERT_GT(height, 1.0f);
  PlaceWall(feet + glm::vec3(0.0f, height / 2.0f, 0.0f), glm::vec3(20.0f, height, 20.0f));
  world_.Step();

  Whizzbang* launched = launcher->ThrowGrenade();
  ASSERT_NE(launched, nullptr);
  launched->Rigidbody()->SetIsKinematic(true);
  Whizzbang* copy = BobsCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetGameObject().Name(), launched->GetGameObject().Name());
  ASSERT_TRUE(PumpUntil([&] {
    return glm::distance(copy->GetTransform().Position(), launched->GetTransform().Position()) < 0.01f;
  }));
  EXPECT_FALSE(log_.Contains("for unknown view"));
  EXPECT_FALSE(log_.Contains("dropped a message"));
}

}  // namespace
}  // namespace combat_test
