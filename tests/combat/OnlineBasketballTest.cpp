// The ball between two clients: Bob's copy becomes a pickup for Bob a tenth of a second after
// it appears, his touch ends the ball for both, and a hoop counts only the own player's ball.
#include "OnlineProjectileFixture.h"
#include "ProjectileTestSupport.h"
#include "combat/projectiles/Basketball.h"
#include "match/BasketbollRing.h"
#include "match/battleroyale/PickupHolder.h"
#include "rooms/RoomsTestSupport.h"
#include "tasks/SoftTaskController.h"

namespace combat_test {
namespace {

using platform::SharedRealtime;
using platform::SharedRealtimePtr;

class OnlineBasketballTest : public OnlineProjectileFixture {
 protected:

  // Alice's ball, held still, and Bob's copy of it once it is made.
  Basketball* AlicesBall() {
    auto* ball = Throw<Basketball>(Basketball::RESOURCE_PATH, {0, 5, 0}, glm::vec3(0.0f), Basketball::ITEM_KEY, 0.0f);
    if (ball) ball->Rigidbody()->SetIsKinematic(true);
    return ball;
  }
  Basketball* BobsCopy(const Basketball* own) {
    Basketball* copy = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      for (Basketball* ball : platform::Object::FindObjectsOfType<Basketball>()) {
        if (ball != own && !ball->IsAlreadyDestroyed()) copy = ball;
      }
      return copy != nullptr;
    }));
    return copy;
  }

};

TEST_F(OnlineBasketballTest, BobsCopyBecomesAPickupAndHisTouchEndsTheBallForBoth) {
  Basketball* ball = AlicesBall();
  ASSERT_NE(ball, nullptr);
  Basketball* copy = BobsCopy(ball);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->startPickuping);
  EXPECT_FALSE(copy->pickupHolder()->isActive);
  world_.RunFor(0.15);
  EXPECT_TRUE(copy->startPickuping);
  EXPECT_TRUE(copy->pickupHolder()->isActive) << "anyone's ball is a pickup for every client";
  copy->Hitted();  // what Bob's touch leads to
  ASSERT_TRUE(PumpUntil([&] { return ball->IsAlreadyDestroyed() && copy->IsAlreadyDestroyed(); }));
}

TEST_F(OnlineBasketballTest, AHoopCountsTheOwnBallsBodyOnly) {
  Basketball* ball = AlicesBall();
  ASSERT_NE(ball, nullptr);
  Basketball* copy = BobsCopy(ball);
  ASSERT_NE(copy, nullptr);
  auto* ring = platform::GameObject::Create("Ring")->AddComponent<BasketbollRing>();
  auto ringings = [] { return SoftTaskController::ProgressOf(SoftTask::Type::BattleRoyale_Ringing).amount; };

  platform::Collider* zone = nullptr;
  for (platform::Collider* collider : ball->GetGameObject().GetComponentsInChildren<platform::Collider>(true)) {
    if (collider->IsTrigger()) zone = collider;
  }
  ASSERT_NE(zone, nullptr);
  ring->OnTriggerEnter(*zone);
  ring->OnTriggerEnter(*copy->Collider());  // a ball of another player's (Bob's copy is Alice's)
  EXPECT_EQ(ringings(), 0);
  ring->OnTriggerEnter(*ball->Collider());
  EXPECT_EQ(ringings(), 1);
}

}  // namespace
}  // namespace combat_test
