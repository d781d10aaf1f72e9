// The battle-royale ball: throwing it empties its slot and disarms the avatar; it can be
// taken back only after a tenth of a second, and then the own avatar's touch gives it back
// through the pickup and ends it; other touches leave it; it bounces with its sound only once
// it is a pickup, and it does not end by time.
#include "ProjectileTestSupport.h"
#include "combat/projectiles/Basketball.h"
#include "match/battleroyale/PickupHolder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "server/userdata/WeaponData.h"
#include "ui/Inventory.h"

namespace combat_test {
namespace {

// The ball as a weapon of the melee slot that throws the ball model.
const std::string kBallItems = kProjectileItems + R"(@BR_Guns BR_Weapon_2
type=Grenade
Slot=2
Rank=0
Rapid=0.5
AmmoClip=1
AmmoAtStart=1
AmmoMax=1
Whizzbang=Whizzbangs/Basketball
TimeToSpawnWhizzbang=0.2
)";

class BasketballTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kBallItems)));
    Data::GameData::Init();
    WeaponResources::RegisterAll();
    RegisterProjectileModels();
    StartOfflineMatchWithLocalRecord();
    WeaponData::Instance().currentWeapons[Basketball::WEAPON_SLOT] = Basketball::ITEM_KEY;
  }

  // The ball thrown by the own player, held still where it is.
  Basketball* ThrowBall(const glm::vec3& at) {
    auto* ball = Throw<Basketball>(Basketball::RESOURCE_PATH, at, glm::vec3(0.0f), Basketball::ITEM_KEY, 0.0f);
    if (ball) ball->Rigidbody()->SetIsKinematic(true);
    return ball;
  }
  // The own avatar's character collider: what touches pickups.
  platform::Collider& AvatarCollider() { return *avatar_->controller.body; }
  const std::string& BallSlot() { return WeaponData::Instance().currentWeapons[Basketball::WEAPON_SLOT]; }
};

TEST_F(BasketballTest, ThrowingTheBallEmptiesItsSlotAndLeavesTheAvatarUnarmed) {
  Weapon* held = ArmAny(Basketball::ITEM_KEY);
  ASSERT_NE(held, nullptr);
  const int redraws = Inventory::Updates();
  GlobalVariables::isFire = true;
  Basketball* ball = nullptr;
  for (int frame = 0; frame < 60 && !ball; ++frame) {
    world_.Step();
    for (Basketball* thrown : platform::Object::FindObjectsOfType<Basketball>()) ball = thrown;
  }
  GlobalVariables::isFire = false;
  ASSERT_NE(ball, nullptr) << "the weapon threw the ball";
  EXPECT_EQ(BallSlot(), WeaponData::NONE);
  EXPECT_FALSE(avatar_->currWeapon);
  EXPECT_FALSE(held->IsArmed);
  EXPECT_FALSE(avatar_->isShoot);
  EXPECT_EQ(Inventory::Updates(), redraws + 1);
  world_.RunFor(1.0);  // the throw that was cut short by the disarm leaves nothing behind
  EXPECT_FALSE(avatar_->isShoot);
  EXPECT_FALSE(ball->IsAlreadyDestroyed());
  EXPECT_EQ(ball->GetGameObject().Name(), Basketball::RESOURCE_PATH) << "the pool and the copies find it by name";
  BattleRoyale::PickupHolder* pickup = ball->pickupHolder();
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->ItemKey, Basketball::ITEM_KEY);
  EXPECT_EQ(pickup->type, BattleRoyale::PickupHolder::GroupBonus::GUNS);
  EXPECT_FALSE(pickup->needDestroy);
  EXPECT_FALSE(pickup->ammoSound);
}

TEST_F(BasketballTest, TheOwnAvatarTakesTheBallBackOnlyAfterATenthOfASecond) {
  Basketball* ball = ThrowBall({0, 5, 5});
  ASSERT_NE(ball, nullptr);
  // A touch at once (the ball leaves the thrower's hand) does nothing, through either side.
  ball->OnTriggerEnter(AvatarCollider());
  ball->pickupHolder()->OnTriggerEnter(AvatarCollider());
  world_.RunFor(0.05);
  EXPECT_FALSE(ball->IsAlreadyDestroyed());
  EXPECT_EQ(BallSlot(), WeaponData::NONE);

  world_.RunFor(0.1);
  ASSERT_TRUE(ball->startPickuping);
  // Another thing touching it (a bot) leaves it lying.
  BotController* bot = PlaceBot({0, 5, 10});
  ball->OnTriggerEnter(*bot->GetComponent<platform::Collider>());
  world_.Step();
  EXPECT_FALSE(ball->IsAlreadyDestroyed());

  // The own avatar walks into its zone: the physics step tells both the ball and its pickup.
  avatar_->controller.body->SetEnabled(true);
  ball->GetTransform().SetPosition(avatar_->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
  for (int frame = 0; frame < 30 && !ball->IsAlreadyDestroyed(); ++frame) world_.Step();
  ASSERT_TRUE(ball->IsAlreadyDestroyed());
  EXPECT_EQ(BallSlot(), Basketball::ITEM_KEY) << "the pickup gave the ball back before it ended";
  EXPECT_FALSE(ball->startPickuping);
  EXPECT_FALSE(ball->GetGameObject().ActiveSelf()) << "back in the pool";
}

TEST_F(BasketballTest, TheBallLiesUntilTakenAndAPooledOneWaitsAgainBeforeItCanBeTaken) {
  Basketball* ball = ThrowBall({0, 5, 5});
  ASSERT_NE(ball, nullptr);
  world_.RunFor(Whizzbang::MaxLifeSeconds + 5.0);
  EXPECT_FALSE(ball->IsAlreadyDestroyed()) << "a ball does not end by time";
  ball->Death();
  Basketball* again = ThrowBall({0, 5, 5});
  ASSERT_EQ(again, ball) << "the pooled ball is reused";
  EXPECT_FALSE(again->startPickuping);
  EXPECT_FALSE(again->pickupHolder()->isActive);
  world_.RunFor(0.15);
  EXPECT_TRUE(again->startPickuping);
  EXPECT_TRUE(again->pickupHolder()->isActive);
}

TEST_F(BasketballTest, ItsBounceSoundPlaysOnlyOnceItCanBeTaken) {
  auto clip = platform::AudioClip::Create("bounce", 0.2f);
  Basketball* ball = ThrowBall({0, 1.2f, 5});
  ASSERT_NE(ball, nullptr);
  ball->hit = clip;
  ball->Rigidbody()->SetIsKinematic(false);
  platform::AudioLog::Clear();
  PlaceWall({0, 1, 5}, {4, 0.2f, 4});  // under it: it lands within its first tenth
  world_.RunFor(0.08);
  EXPECT_TRUE(platform::AudioLog::EventsOf(platform::AudioEventKind::OneShot).empty());
  ball->Rigidbody()->SetVelocity({0, -5, 0});
  ball->GetTransform().SetPosition({0, 2, 5});
  auto oneShots = [] { return platform::AudioLog::EventsOf(platform::AudioEventKind::OneShot); };
  for (int frame = 0; frame < 120 && oneShots().empty(); ++frame) world_.Step();
  ASSERT_FALSE(oneShots().empty());
  EXPECT_EQ(oneShots().front().clipName, "bounce");
}

}  // namespace
}  // namespace combat_test
