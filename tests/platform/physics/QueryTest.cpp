// Rays, sphere casts and overlaps against colliders placed by code.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, RayFromAboveHitsTheFloorWithPointNormalDistanceAndObject) {
  GameObject* floor = Floor();
  GameObject* child = GameObject::Create("Step");
  child->GetTransform().SetParent(&floor->GetTransform());
  child->GetTransform().SetPosition(glm::vec3(10, 0.25f, 10));
  auto* step = child->AddComponent<BoxCollider>(glm::vec3(1, 0.5f, 1));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(3, 10, -4), glm::vec3(0, -1, 0), &hit));
  EXPECT_NEAR(hit.point.x, 3.0f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, -4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
  EXPECT_EQ(hit.GetGameObject(), floor);
  EXPECT_EQ(hit.GetCollider(), floor->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.GetRigidbody(), nullptr);

  ASSERT_TRUE(Physics::Raycast(glm::vec3(10, 10, 10), glm::vec3(0, -2, 0), &hit));
  EXPECT_EQ(hit.GetCollider(), step);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_EQ(hit.Root(), &floor->GetTransform());

  EXPECT_FALSE(Physics::Raycast(glm::vec3(3, 10, -4), glm::vec3(0, -1, 0), &hit, 9.0f));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(3, 10, -4), glm::vec3(0, 0, 0), &hit));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(3, 10, -4), glm::vec3(0, -1, 0), &hit, -1.0f));
}

// A short slanted ray that crosses the top of a large box hits it, wherever on the box:
// a thing moving a fifth of a metre a frame (a falling meteor) must not pass through.
TEST_F(QueryTest, AShortRayAcrossTheTopOfALargeBoxHitsIt) {
  GameObject* ground = GameObject::Create("Ground");
  ground->GetTransform().SetPosition({400.0f, -1.0f, 0.0f});
  ground->AddComponent<BoxCollider>(glm::vec3(600.0f, 2.0f, 600.0f));
  const glm::vec3 down = glm::normalize(glm::vec3(0.0f, -0.94f, 0.34f));
  for (const float x : {150.0f, 395.0f, 650.0f}) {
    for (float y = 0.18f; y > 0.0f; y -= 0.01f) {
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast({x, y, 60.0f}, down, &hit, 0.2f)) << x << ", " << y;
      EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast({x, 0.19f, 60.0f}, down, nullptr, 0.2f)) << "it ends above the top";
  }
}

// A box is met where it is: right up to its edges (no rounding by the collision margin), on a
// turned box with the face's own normal, and not from inside.
TEST_F(QueryTest, RaysMeetABoxOnItsFacesUpToItsEdges) {
  GameObject* block = GameObject::Create("Block");
  block->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  block->AddComponent<BoxCollider>(glm::vec3(2.0f, 2.0f, 2.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.99f, 1.99f, -5.0f}, {0, 0, 1}, &hit)) << "a millimetre inside the corner edge";
  EXPECT_NEAR(hit.point.z, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({1.01f, 1.0f, -5.0f}, {0, 0, 1}, &hit)) << "a centimetre beside it";
  EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 0.0f}, {0, 0, 1}, &hit)) << "from inside";
  EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, -5.0f}, {0, 0, 1}, &hit, 4.0f)) << "ends on the face";

  block->GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  ASSERT_TRUE(Physics::Raycast({-5.0f, 1.0f, -5.0f}, {1, 0, 1}, &hit));
  EXPECT_NEAR(glm::length(hit.point - glm::vec3(-0.7071f, 1.0f, -0.7071f)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(glm::vec3(-1, 0, -1))), 1.0f, 1e-4f);
  const std::vector<RaycastHit> all = Physics::RaycastAll({-5.0f, 1.0f, -5.0f}, {1, 0, 1}, 20.0f);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NEAR(all[0].distance, hit.distance, 1e-4f);
}

TEST_F(QueryTest, RaysSeeTriggersUnlessToldNot) {
  Floor();
  GameObject* zone = Box("Zone", glm::vec3(0, 2, 0), glm::vec3(2, 2, 2));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), &hit));
  EXPECT_EQ(hit.GetGameObject(), zone);
  EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);

  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), &hit, Physics::kInfinity,
                               Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.GetGameObject()->Name(), "Floor");

  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), &hit));
  EXPECT_EQ(hit.GetGameObject()->Name(), "Floor");

  const std::vector<RaycastHit> all =
      Physics::RaycastAll(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), Physics::kInfinity, Physics::kDefaultRaycastLayers,
                          QueryTriggerInteraction::Collide);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].GetGameObject(), zone);
  EXPECT_EQ(all[1].GetGameObject()->Name(), "Floor");
}

TEST_F(QueryTest, LayerMasksChooseWhatRaysHit) {
  Floor();
  GameObject* ignored = Box("Ignored", glm::vec3(0, 1, 0), glm::vec3(1, 1, 1));
  ignored->SetLayer(Physics::kIgnoreRaycastLayer);
  GameObject* wall = Box("Wall", glm::vec3(0, 3, 0), glm::vec3(1, 1, 1));
  wall->SetLayer(9);

  struct Case {
    uint32_t mask;
    const char* first;  // "" for no hit
  } cases[] = {
      {Physics::kDefaultRaycastLayers, "Wall"},
      {Physics::kAllLayers & ~(1u << 9), "Ignored"},
      {1u << 0, "Floor"},
      {1u << Physics::kIgnoreRaycastLayer, "Ignored"},
      {1u << 7, ""},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), &hit, 100.0f, c.mask);
    EXPECT_EQ(found ? hit.GetGameObject()->Name() : "", c.first) << "mask " << c.mask;
  }
}

TEST_F(QueryTest, QueriesFollowCollidersMovedDisabledAndDestroyedByCode) {
  GameObject* box = Box("Box", glm::vec3(0, 0, 0), glm::vec3(1, 1, 1));
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0)));

  box->GetTransform().SetPosition(glm::vec3(5, 0, 0));  // no frame in between
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0)));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0), &hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);

  box->GetTransform().SetLocalScale(glm::vec3(1, 4, 1));
  ASSERT_TRUE(Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0), &hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

  box->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0)));
  box->GetComponent<BoxCollider>()->SetEnabled(true);
  box->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0)));
  box->SetActive(true);
  ASSERT_TRUE(Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0), &hit));

  Object::DestroyImmediate(box);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0)));
  EXPECT_EQ(hit.GetCollider(), nullptr);  // a kept hit forgets its destroyed collider
}

TEST_F(QueryTest, OverlapSphereListsWhatItTouchesOnce) {
  Floor();
  GameObject* near = Box("Near", glm::vec3(1.2f, 0.5f, 0), glm::vec3(1, 1, 1));
  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform().SetPosition(glm::vec3(-1, 1, 0));
  ball->AddComponent<SphereCollider>(0.5f);
  GameObject* mesh = GameObject::Create("Ramp");
  mesh->AddComponent<MeshCollider>(std::vector<glm::vec3>{{-1, 0.2f, -3}, {1, 0.2f, -3}, {0, 0.2f, -1}},
                                   std::vector<uint32_t>{0, 1, 2});
  Box("Far", glm::vec3(10, 0.5f, 0), glm::vec3(1, 1, 1));

  std::vector<std::string> names;
  for (Collider* collider : Physics::OverlapSphere(glm::vec3(0, 0.5f, -0.5f), 1.0f)) names.push_back(collider->Name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ball", "Floor", "Near", "Ramp"}));

  const std::vector<Collider*> masked = Physics::OverlapSphere(glm::vec3(0, 0.5f, -0.5f), 1.0f, 1u << 3);
  EXPECT_TRUE(masked.empty());
  near->SetLayer(3);
  const std::vector<Collider*> onLayer = Physics::OverlapSphere(glm::vec3(0, 0.5f, -0.5f), 1.0f, 1u << 3);
  ASSERT_EQ(onLayer.size(), 1u);
  EXPECT_EQ(onLayer[0]->Name(), "Near");
  EXPECT_FALSE(Physics::CheckSphere(glm::vec3(0, 5, 0), 1.0f));
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
  Box("Wall", glm::vec3(10, 0, 0), glm::vec3(1, 10, 10));
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(glm::vec3(0, 0, 0), 0.5f, glm::vec3(1, 0, 0), &hit, 20.0f));
  EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
  EXPECT_NEAR(hit.point.x, 9.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_FALSE(Physics::SphereCast(glm::vec3(0, 0, 0), 0.5f, glm::vec3(1, 0, 0), &hit, 8.0f));
}

TEST_F(QueryTest, CollidersReportBoundsAndNearestPoints) {
  GameObject* box = Box("Box", glm::vec3(1, 2, 3), glm::vec3(2, 2, 2));
  box->GetTransform().SetEulerAngles(glm::vec3(0, 45, 0));
  auto* collider = box->GetComponent<BoxCollider>();
  const Bounds bounds = collider->GetBounds();
  EXPECT_NEAR(bounds.center.x, 1.0f, 1e-5f);
  EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-5f);
  EXPECT_EQ(collider->Shape(), ColliderShape::Box);

  const glm::vec3 inside(1, 2, 3);
  EXPECT_EQ(collider->ClosestPoint(inside), inside);
  const glm::vec3 above = collider->ClosestPoint(glm::vec3(1, 10, 3));
  EXPECT_NEAR(above.y, 3.0f, 1e-4f);
  EXPECT_NEAR(collider->ClosestPointOnBounds(glm::vec3(10, 2, 3)).x, 1.0f + std::sqrt(2.0f), 1e-4f);

  auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>(0.5f, 3.0f);
  const glm::vec3 side = capsule->ClosestPoint(glm::vec3(5, 0.5f, 0));
  EXPECT_NEAR(side.x, 0.5f, 1e-4f);
  EXPECT_NEAR(side.y, 0.5f, 1e-4f);
  EXPECT_NEAR(capsule->GetBounds().extents.y, 1.5f, 1e-5f);
}

TEST_F(QueryTest, HandMadeHitCarriesOnlyItsPoint) {
  const RaycastHit hit = RaycastHit::AtPoint(glm::vec3(1, 2, 3));
  EXPECT_EQ(hit.point, glm::vec3(1, 2, 3));
  EXPECT_EQ(hit.GetCollider(), nullptr);
  EXPECT_EQ(hit.GetGameObject(), nullptr);
  EXPECT_EQ(hit.GetTransform(), nullptr);
  EXPECT_EQ(hit.Root(), nullptr);
}

}  // namespace
}  // namespace platform
