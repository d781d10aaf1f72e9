// The small aiming pieces: body parts that follow the look proxy, the turret that tracks a
// target, the avatar trigger zone and the debug aim frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/CoreReset.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "rooms/AimFrame.h"
#include "rooms/AimingTurret.h"
#include "rooms/AutoAimGetter.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTrigger.h"

namespace {

// Builds small scenes in a test world, lets frames pass or calls a component's handler directly,
// and compares the resulting angles, positions, call counts or drawing data. The components work
// on objects the case creates and links, so these links must exist before the step that uses them.
// The global state is reset both before and after each case, so nothing set in one reaches the
// next.
class AimComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { CoreReset::ResetAll(); }
  void TearDown() override { CoreReset::ResetAll(); }

  platform::TestWorld world;
};

TEST_F(AimComponentsTest, APartTakesThePitchAndOrYawOfTheProxyByItsType) {
  // The parts are never handed the proxy: they find it by this name, so it has to exist before
  // they are stepped.
  platform::GameObject* proxy = platform::GameObject::Create(AutoAimGetter::ProxyName);
  proxy->GetTransform().SetLocalEulerAngles(glm::vec3(20.0f, 40.0f, 0.0f));
  struct Case {
    int type;
    glm::vec3 want;
  };
  // Three different angles, none equal to the proxy's, so each result shows which axis was copied
  // and which was kept.
  const glm::vec3 own(5.0f, 10.0f, 15.0f);
  // Type 2 takes pitch and yaw, type 1 only pitch, type 0 only yaw. The roll of 15 stays the
  // part's own: type 1 turns (5, 10, 15) into (20, 10, 15).
  for (const Case& c : {Case{2, {20, 40, 15}}, Case{1, {20, 10, 15}}, Case{0, {5, 40, 15}}}) {
    platform::GameObject* part = platform::GameObject::Create("Part");
    part->GetTransform().SetLocalEulerAngles(own);
    auto* getter = part->AddComponent<AutoAimGetter>();
    getter->type = c.type;
    world.Step();
    const glm::vec3 got = part->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(glm::distance(got, c.want), 0.0f, 1e-3f) << "type " << c.type;

    // The part's own angles are put back after switching off, because the step before has already
    // overwritten them.
    getter->isOn = false;
    part->GetTransform().SetLocalEulerAngles(own);
    world.Step();
    EXPECT_NEAR(glm::distance(part->GetTransform().LocalEulerAngles(), own), 0.0f, 1e-3f) << "off: type " << c.type;
  }
  platform::Object::DestroyImmediate(proxy);
  platform::GameObject* lone = platform::GameObject::Create("Part");
  lone->GetTransform().SetLocalEulerAngles(own);
  lone->AddComponent<AutoAimGetter>();
  world.Step(2);
  EXPECT_NEAR(glm::distance(lone->GetTransform().LocalEulerAngles(), own), 0.0f, 1e-3f) << "no proxy left";
}

// Holds a turret of base, barrel and pointer. The pointers stay null until Build runs, so a case
// must call it first.
class TurretTest : public AimComponentsTest {
 protected:
  // Sets the barrel one unit above the base and the pointer five units ahead at the barrel's
  // height, so the turret starts out aiming level.
  void Build() {
    base = platform::GameObject::Create("Base");
    body = base->AddComponent<platform::Rigidbody>();
    // A kinematic body is not moved by gravity or forces, so a turn of the base comes from the
    // turret's code.
    body->SetIsKinematic(true);
    barrel = platform::GameObject::Create("Barrel");
    barrel->GetTransform().SetParent(&base->GetTransform(), false);
    barrel->GetTransform().SetLocalPosition(glm::vec3(0, 1, 0));
    pointer = platform::GameObject::Create("Pointer");
    pointer->GetTransform().SetPosition(glm::vec3(0, 1, 5));
    turret = base->AddComponent<AimingTurret>();
    turret->pointer = &pointer->GetTransform();
    turret->baseRigidbody = body;
    turret->turretStuff = {platform::Ref<platform::Transform>(&barrel->GetTransform())};
  }

  platform::GameObject* base = nullptr;
  platform::Rigidbody* body = nullptr;
  platform::GameObject* barrel = nullptr;
  platform::GameObject* pointer = nullptr;
  AimingTurret* turret = nullptr;
};

TEST_F(TurretTest, ThePointerEasesToTheTargetAndTheBarrelAndBaseFollowIt) {
  Build();
  platform::GameObject* goal = platform::GameObject::Create("Goal");
  goal->GetTransform().SetPosition(glm::vec3(5, 6, 1));
  turret->target = &goal->GetTransform();
  world.Step();  // start: the pointer's rest place is taken
  // Four seconds bring the pointer close to the goal but not exactly onto it. The angles below are
  // therefore worked out from the pointer's real position and not from the goal's.
  world.RunFor(4.0f);
  EXPECT_LT(glm::distance(pointer->GetTransform().Position(), glm::vec3(5, 6, 1)), 0.11f);
  // The barrel tilts about x by its angle from world up less 90; the base faces the pointer
  // on the ground plane.
  const glm::vec3 dir = glm::normalize(pointer->GetTransform().Position() - barrel->GetTransform().Position());
  // The direction has length one, so its y is the cosine of the angle from world up. For the goal
  // itself that is 5 / √51, about 0.70, or 45.6 degrees, which makes a tilt of -44.4. The 360 is
  // added because angles are read back as positive, about 315.6.
  const float fromUp = glm::degrees(std::acos(dir.y));
  EXPECT_NEAR(barrel->GetTransform().LocalEulerAngles().x, 360.0f + fromUp - 90.0f, 0.05f);
  // The base only turns on the ground plane, so its forward direction is compared with the aim
  // after the height is removed.
  const glm::vec3 forward = body->Rotation() * glm::vec3(0, 0, 1);
  const glm::vec3 flat = glm::normalize(glm::vec3(dir.x, 0, dir.z));
  EXPECT_NEAR(glm::distance(forward, flat), 0.0f, 1e-3f);

  turret->target = nullptr;
  world.RunFor(4.0f);
  // The pointer has no parent, so its local position is also its world position, the (0, 1, 5)
  // given in Build.
  EXPECT_LT(glm::distance(pointer->GetTransform().LocalPosition(), glm::vec3(0, 1, 5)), 0.11f)
      << "without a target the pointer goes back to where it started";
}

// Takes away first the barrel list and then the pointer, while a target stays set. The case passes
// if the steps get through without touching what is gone.
TEST_F(TurretTest, MissingPartsAreSkipped) {
  Build();
  turret->turretStuff.clear();
  turret->target = &pointer->GetTransform();
  world.Step(3);
  turret->pointer = nullptr;
  world.Step(3);
  SUCCEED();
}

// The collider sits on a limb, while PlayerManager_2 sits on its parent, so the trigger has to
// look up the hierarchy. The crate has no such parent and must not run the action.
TEST_F(AimComponentsTest, TheTriggerRunsItsActionsForAnAvatarOnly) {
  platform::GameObject* zone = platform::GameObject::Create("Zone");
  auto* trigger = zone->AddComponent<PlayerTrigger>();
  int calls = 0;
  platform::GameObject* avatar = platform::GameObject::Create("Avatar");
  avatar->AddComponent<PlayerManager_2>();
  platform::GameObject* limb = platform::GameObject::Create("Limb");
  limb->GetTransform().SetParent(&avatar->GetTransform(), false);
  auto* limbCollider = limb->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
  platform::GameObject* crate = platform::GameObject::Create("Crate");
  auto* crateCollider = crate->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));

  trigger->OnTriggerEnter(*limbCollider);  // no action set: nothing to run
  trigger->eventToCall = {[&calls] { ++calls; }};
  trigger->OnTriggerEnter(*crateCollider);
  EXPECT_EQ(calls, 0);
  trigger->OnTriggerEnter(*limbCollider);
  EXPECT_EQ(calls, 1);
}

TEST_F(AimComponentsTest, TheAimFrameFillsItsRectInRedAndLeavesTheColourWhite) {
  auto* frame = platform::GameObject::Create("Frame")->AddComponent<AimFrame>();
  frame->rect = {10, 20, 30, 40};
  const AimFrame::Fill first = frame->OnGUI();
  EXPECT_EQ(first.rect, frame->rect);
  EXPECT_EQ(first.color, glm::vec4(1, 0, 0, 1));
  ASSERT_TRUE(first.texture);
  // The texture is a single white pixel, so the red comes from the fill colour alone.
  EXPECT_EQ(*first.texture, (AimFrame::Texture{255, 255, 255, 255}));
  // The drawing colour has to be white again afterwards, or whatever is drawn next would be tinted
  // red.
  EXPECT_EQ(AimFrame::GuiColor(), glm::vec4(1.0f));
  EXPECT_EQ(frame->OnGUI().texture, first.texture) << "the texture is made once";
}

}  // namespace
