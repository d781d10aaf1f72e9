// Trigger and contact calls as the fixed step delivers them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using TriggerTest = PhysicsFixture;

GameObject* Zone(const glm::vec3& position) {
  GameObject* zone = GameObject::Create("Zone");
  zone->GetTransform().SetPosition(position);
  zone->AddComponent<BoxCollider>(glm::vec3(2, 2, 2))->SetIsTrigger(true);
  return zone;
}

GameObject* Ball(const glm::vec3& position) {
  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform().SetPosition(position);
  ball->AddComponent<SphereCollider>(0.25f);
  ball->AddComponent<Rigidbody>();
  return ball;
}

TEST_F(TriggerTest, FallingBodyEntersAndLeavesOnceEach) {
  auto* zoneCalls = Zone(glm::vec3(0, 5, 0))->AddComponent<PhysicsRecorder>();
  // Received while disabled too: a zone may switch itself on when something enters.
  zoneCalls->SetEnabled(false);
  GameObject* ball = Ball(glm::vec3(0, 9, 0));
  auto* ballCalls = ball->AddComponent<PhysicsRecorder>();

  world.RunFor(2.0);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
  EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballCalls->calls, (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone"}));
}

TEST_F(TriggerTest, ColliderAlreadyInsideEntersWhenTheTriggerIsEnabled) {
  GameObject* zone = Zone(glm::vec3(0, 0, 0));
  auto* trigger = zone->GetComponent<BoxCollider>();
  trigger->SetEnabled(false);
  auto* calls = zone->AddComponent<PhysicsRecorder>();
  GameObject* ball = Ball(glm::vec3(0, 0, 0));
  ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  Box("Wall", glm::vec3(0.5f, 0, 0), glm::vec3(0.2f, 1, 1));  // static geometry: never reported

  world.Step(3);
  EXPECT_TRUE(calls->calls.empty());
  trigger->SetEnabled(true);
  world.Step(3);
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"TriggerEnter Ball"}));

  // A kinematic body moved by code leaves; made a trigger at run time, the zone stops bodies no longer.
  ball->GetTransform().SetPosition(glm::vec3(5, 0, 0));
  world.Step();
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"TriggerEnter Ball", "TriggerExit Ball"}));
}

// Touching is decided by the shapes themselves, deep overlaps included: a trigger of each
// shape against a kinematic body of each shape, 5 cm apart, 5 cm into each other, centre on
// centre, then far off.
TEST_F(TriggerTest, ATriggerMeetsABodyOfEachShapeExactlyWhileTheyTouch) {
  enum Shape { SphereShape, BoxShape };
  for (const Shape triggerShape : {SphereShape, BoxShape}) {
    for (const Shape bodyShape : {SphereShape, BoxShape}) {
      SCOPED_TRACE(testing::Message() << "trigger " << triggerShape << ", body " << bodyShape);
      GameObject* zone = GameObject::Create("Zone");
      if (triggerShape == SphereShape) zone->AddComponent<SphereCollider>(1.0f)->SetIsTrigger(true);
      else zone->AddComponent<BoxCollider>(glm::vec3(2, 2, 2))->SetIsTrigger(true);
      auto* calls = zone->AddComponent<PhysicsRecorder>();
      GameObject* body = GameObject::Create("Body");
      if (bodyShape == SphereShape) body->AddComponent<SphereCollider>(0.5f);
      else body->AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
      body->AddComponent<Rigidbody>()->SetIsKinematic(true);
      const std::vector<std::string> entered{"TriggerEnter Body"};
      const std::vector<std::string> left{"TriggerEnter Body", "TriggerExit Body"};
      // Surfaces meet at x = 1.5.
      body->GetTransform().SetPosition(glm::vec3(1.55f, 0, 0));
      world.Step(2);
      EXPECT_TRUE(calls->calls.empty());
      body->GetTransform().SetPosition(glm::vec3(1.45f, 0, 0));
      world.Step(2);
      EXPECT_EQ(calls->calls, entered);
      body->GetTransform().SetPosition(glm::vec3(0, 0, 0));
      world.Step(2);
      EXPECT_EQ(calls->calls, entered);
      body->GetTransform().SetPosition(glm::vec3(5, 0, 0));
      world.Step(2);
      EXPECT_EQ(calls->calls, left);
      Object::DestroyImmediate(zone);
      Object::DestroyImmediate(body);
    }
  }
}

// Static zones meet what moves (bodies, characters) and never the static geometry inside
// them, however much of it their bounds take in; a static collider is not a mover either.
TEST_F(TriggerTest, StaticZonesAmongStaticGeometryMeetOnlyTheCharacterWalkingThrough) {
  std::vector<PhysicsRecorder*> zones;
  for (int i = 0; i < 4; ++i) {
    GameObject* zone = Zone(glm::vec3(static_cast<float>(i) * 3.0f, 1, 0));
    zone->SetName("Zone" + std::to_string(i));
    zones.push_back(zone->AddComponent<PhysicsRecorder>());
    Box("Wall" + std::to_string(i), glm::vec3(static_cast<float>(i) * 3.0f, 1, 0.8f), glm::vec3(2, 2, 0.2f));
  }
  GameObject* post = GameObject::Create("Post");  // static: no body, no mover
  post->GetTransform().SetPosition(glm::vec3(3, 1, 0.45f));
  post->AddComponent<SphereCollider>(0.2f);
  GameObject* walker = GameObject::Create("Walker");
  walker->GetTransform().SetPosition(glm::vec3(-3, 0.1f, -0.3f));
  auto* character = walker->AddComponent<CharacterController>(0.3f, 1.6f, glm::vec3(0, 0.8f, 0));

  // Along the row and out past its end, 0.1 m a step.
  for (int step = 0; step < 150; ++step) {
    character->Move(glm::vec3(0.1f, 0, 0));
    world.Step();
  }
  EXPECT_GT(walker->GetTransform().Position().x, 10.0f) << "the zones stop nothing";
  for (PhysicsRecorder* zone : zones)
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"TriggerEnter Walker", "TriggerExit Walker"})) << zone->Name();
}

TEST_F(TriggerTest, SwitchingTriggerAtRunTimeChangesWhatStopsBodies) {
  Floor();
  GameObject* slab = Box("Slab", glm::vec3(0, 2, 0), glm::vec3(4, 0.5f, 4));
  GameObject* ball = Ball(glm::vec3(0, 4, 0));
  world.RunFor(1.0);
  EXPECT_NEAR(ball->GetTransform().Position().y, 2.5f, 0.05f);  // resting on the slab

  slab->GetComponent<BoxCollider>()->SetIsTrigger(true);
  world.RunFor(1.5);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.05f);  // through it, onto the floor
}

TEST_F(TriggerTest, ContactCallsWhenABodyLandsAndIsLifted) {
  GameObject* floor = Floor();
  auto* floorCalls = floor->AddComponent<PhysicsRecorder>();
  GameObject* ball = Ball(glm::vec3(0, 1, 0));
  auto* ballCalls = ball->AddComponent<PhysicsRecorder>();
  world.RunFor(1.0);
  EXPECT_EQ(ballCalls->calls, (std::vector<std::string>{"CollisionEnter Floor"}));
  EXPECT_EQ(floorCalls->calls, (std::vector<std::string>{"CollisionEnter Ball"}));

  ball->GetTransform().SetPosition(glm::vec3(0, 5, 0));
  world.Step(2);
  EXPECT_EQ(ballCalls->calls, (std::vector<std::string>{"CollisionEnter Floor", "CollisionExit Floor"}));
}

TEST_F(TriggerTest, DisabledColliderLeavesSilentlyAndEntersAgainWhenEnabled) {
  auto* calls = Zone(glm::vec3(0, 0, 0))->AddComponent<PhysicsRecorder>();
  GameObject* ball = Ball(glm::vec3(0, 0, 0));
  ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  world.Step();
  ball->GetComponent<SphereCollider>()->SetEnabled(false);
  world.Step(2);
  ball->GetComponent<SphereCollider>()->SetEnabled(true);
  world.Step();
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"TriggerEnter Ball", "TriggerEnter Ball"}));
}

TEST_F(TriggerTest, ABodyWhoseOnlyColliderIsATriggerMeetsWhatItPasses) {
  auto* floorCalls = Floor()->AddComponent<PhysicsRecorder>();
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->GetTransform().SetPosition(glm::vec3(0, 2, 0));
  sensor->AddComponent<SphereCollider>(0.25f)->SetIsTrigger(true);
  sensor->AddComponent<Rigidbody>();
  auto* sensorCalls = sensor->AddComponent<PhysicsRecorder>();

  world.RunFor(2.0);
  EXPECT_LT(sensor->GetTransform().Position().y, -2.0f) << "a trigger stops nothing";
  EXPECT_EQ(sensorCalls->calls, (std::vector<std::string>{"TriggerEnter Floor", "TriggerExit Floor"}));
  EXPECT_EQ(floorCalls->calls, (std::vector<std::string>{"TriggerEnter Sensor", "TriggerExit Sensor"}));
}

TEST_F(TriggerTest, IgnoredLayerPairsStillMeetInTriggers) {
  GameObject* floor = Floor();
  floor->SetLayer(8);
  GameObject* zone = Zone(glm::vec3(0, 5, 0));
  zone->SetLayer(8);
  auto* zoneCalls = zone->AddComponent<PhysicsRecorder>();
  GameObject* ball = Ball(glm::vec3(0, 9, 0));
  ball->SetLayer(9);
  auto* ballCalls = ball->AddComponent<PhysicsRecorder>();
  Physics::IgnoreLayerCollision(8, 9);

  world.RunFor(2.0);
  EXPECT_LT(ball->GetTransform().Position().y, -1.0f) << "through the floor";
  EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballCalls->calls, (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone"}));
}

// Static zones, many of them moved by code each step as the parts of another player's copy are,
// meet the movers (a character, kinematic bodies, a part that follows one, a moving trigger) in
// the same steps as the same zones following kinematic bodies do, which move themselves. Two
// mirrored sets far apart, driven by the same random moves; several movers at once in a zone.
TEST_F(TriggerTest, StaticZonesMeetMoversInTheStepsZonesOnBodiesDo) {
  struct Set {
    std::vector<GameObject*> holders, movers;  // holders carry the zones
    std::vector<PhysicsRecorder*> calls;
    glm::vec3 offset;
  };
  auto build = [](glm::vec3 offset, bool zonesOnBodies) {
    Set set{{}, {}, {}, offset};
    for (int i = 0; i < 6; ++i) {
      GameObject* holder = GameObject::Create(fmt::format("Holder{}", i));
      set.holders.push_back(holder);
      if (zonesOnBodies) holder->AddComponent<Rigidbody>()->SetIsKinematic(true);  // its zones follow it
      for (int j = 0; j < 2; ++j) {
        GameObject* zone = GameObject::Create(fmt::format("Zone{}{}", i, j));
        zone->GetTransform().SetParent(&holder->GetTransform(), false);
        zone->GetTransform().SetLocalPosition(glm::vec3(j * 1.5f - 0.75f, 0, 0));
        if (j == 0) zone->AddComponent<BoxCollider>(glm::vec3(1.2f, 0.8f, 1.0f))->SetIsTrigger(true);
        else zone->AddComponent<SphereCollider>(0.6f)->SetIsTrigger(true);
        set.calls.push_back(zone->AddComponent<PhysicsRecorder>());
      }
    }
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<CharacterController>(0.3f, 1.6f, glm::vec3(0, 0.8f, 0));
    set.movers.push_back(walker);
    for (int i = 0; i < 3; ++i) {
      GameObject* body = GameObject::Create(fmt::format("Body{}", i));
      if (i == 0) body->AddComponent<SphereCollider>(0.4f);
      else body->AddComponent<BoxCollider>(glm::vec3(0.5f, 1.0f, 0.7f));
      body->AddComponent<Rigidbody>()->SetIsKinematic(true);
      set.movers.push_back(body);
    }
    GameObject* part = GameObject::Create("Part");  // follows Body2
    part->GetTransform().SetParent(&set.movers.back()->GetTransform(), false);
    part->GetTransform().SetLocalPosition(glm::vec3(0, 0.9f, 0));
    part->AddComponent<SphereCollider>(0.3f);
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->AddComponent<SphereCollider>(0.5f)->SetIsTrigger(true);
    sensor->AddComponent<Rigidbody>()->SetIsKinematic(true);
    set.movers.push_back(sensor);
    for (GameObject* mover : set.movers) set.calls.push_back(mover->AddComponent<PhysicsRecorder>());
    return set;
  };
  Set zonesStatic = build(glm::vec3(0), false);
  Set zonesOnBodies = build(glm::vec3(1000, 0, 0), true);

  std::mt19937 random(7);
  auto between = [&random](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto spot = [&] { return glm::vec3(between(-3, 3), between(-1, 1), between(-3, 3)); };
  auto place = [&](bool mover, size_t which) {
    const glm::vec3 to = spot();
    const float turn = between(0, 180);
    for (Set* set : {&zonesStatic, &zonesOnBodies}) {
      Transform& moved = (mover ? set->movers : set->holders)[which]->GetTransform();
      moved.SetPosition(set->offset + to);
      moved.SetEulerAngles(glm::vec3(0, turn, 0));
    }
  };
  for (size_t i = 0; i < zonesStatic.holders.size(); ++i) place(false, i);
  for (size_t i = 0; i < zonesStatic.movers.size(); ++i) place(true, i);
  std::vector<std::string> logStatic, logOnBodies;
  // Each zone's and mover's calls of the step, without those between two zones: zones on
  // bodies meet each other, static zones never do. In name order: the calls of a step come in
  // the order of the colliders' addresses.
  auto take = [](Set& set, int step, std::vector<std::string>& log) {
    const size_t from = log.size();
    for (PhysicsRecorder* recorder : set.calls) {
      for (const std::string& call : recorder->calls) {
        const bool zoneSide = recorder->Name().starts_with("Zone");
        if (zoneSide && call.find(" Zone") != std::string::npos) continue;
        log.push_back(fmt::format("{} {} {}", step, recorder->Name(), call));
      }
      recorder->calls.clear();
    }
    std::sort(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
  };
  for (int step = 0; step < 400; ++step) {
    for (int change = 0; change < 3; ++change) {
      const bool mover = between(0, 1) < 0.6f;
      const size_t count = mover ? zonesStatic.movers.size() : zonesStatic.holders.size();
      place(mover, std::min(count - 1, static_cast<size_t>(between(0, static_cast<float>(count)))));
    }
    world.Step();
    take(zonesStatic, step, logStatic);
    take(zonesOnBodies, step, logOnBodies);
  }
  EXPECT_GT(logStatic.size(), 200u) << "the movers meet the zones often";
  EXPECT_EQ(logStatic, logOnBodies);
}

// A receiver that destroys what it meets must not break the rest of the step.
class Destroyer : public Component, public CollisionReceiver {
 public:
  int entered = 0;
  void OnTriggerEnter(Collider& other) override {
    ++entered;
    Object::DestroyImmediate(&other.GetGameObject());
  }
};

TEST_F(TriggerTest, ReceiverMayDestroyTheOtherObject) {
  auto* destroyer = Zone(glm::vec3(0, 0, 0))->AddComponent<Destroyer>();
  auto* ballCalls = Ball(glm::vec3(0, 0, 0))->AddComponent<PhysicsRecorder>();
  Ref<PhysicsRecorder> alive(ballCalls);
  Ball(glm::vec3(0.5f, 0, 0));
  world.Step(2);
  EXPECT_EQ(destroyer->entered, 2);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace platform
