// Transform placement and hierarchy, checked against the engine's conventions and a naive
// recomputation of world matrices.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"

namespace platform {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
 protected:
  TransformTest() { World::Reset(); }
  ~TransformTest() override { World::Reset(); }
  static Transform& Make(const char* name) { return GameObject::Create(name)->GetTransform(); }
};

TEST_F(TransformTest, EulerAnglesFollowTheEngineConvention) {
  struct Case {
    glm::vec3 euler, forward, right, up;
  };
  const float h = 0.70710678f;
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},       // yaw turns right
      {{30, 0, 0}, {0, -0.5f, 0.8660254f}, {1, 0, 0}, {0, 0.8660254f, 0.5f}},  // pitch down
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},       // roll
      {{45, 90, 0}, {h, -h, 0}, {0, 0, -1}, {h, h, 0}},     // Z, then X, then Y
  };
  for (const auto& c : cases) {
    Transform& t = Make("T");
    t.SetEulerAngles(c.euler);
    ExpectNear(t.Forward(), c.forward, "forward");
    ExpectNear(t.Right(), c.right, "right");
    ExpectNear(t.Up(), c.up, "up");
  }
  const std::vector<glm::vec3> roundTrips = {{10, 20, 30}, {350, 45, 270}, {80, 200, 10}, {90, 30, 0}, {270, 0, 0}};
  for (const auto& euler : roundTrips) {
    const glm::quat q = Quaternions::Euler(euler);
    EXPECT_LT(Quaternions::Angle(Quaternions::Euler(Quaternions::ToEuler(q)), q), 0.01f);
  }
  ExpectNear(Quaternions::ToEuler(Quaternions::Euler(-10, 370, 5)), {350, 10, 5}, "angles in 0..360");
  // The angle between directions: any length, 0 when either has none.
  EXPECT_NEAR(Quaternions::Angle(glm::vec3(2, 0, 0), glm::vec3(0, 0, 5)), 90.0f, 1e-4f);
  EXPECT_NEAR(Quaternions::Angle(glm::vec3(1, 0, 0), glm::vec3(-3, 0, 0)), 180.0f, 1e-4f);
  EXPECT_EQ(Quaternions::Angle(glm::vec3(0), glm::vec3(1, 0, 0)), 0.0f);
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
  Transform& parent = Make("P");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});

  Transform& stays = Make("Stays");
  stays.SetPosition({0, 0, 5});
  stays.SetEulerAngles({0, 45, 0});
  stays.SetParent(&parent, true);
  ExpectNear(stays.Position(), {0, 0, 5}, "world position kept");
  EXPECT_LT(Quaternions::Angle(stays.Rotation(), Quaternions::Euler(0, 45, 0)), 0.01f);
  ExpectNear(stays.LossyScale(), {1, 1, 1}, "world scale kept");
  ExpectNear(stays.LocalEulerAngles(), {0, 315, 0}, "local rotation adjusted");

  Transform& local = Make("Local");
  local.SetLocalPosition({0, 0, 1});
  local.SetParent(&parent, false);
  ExpectNear(local.LocalPosition(), {0, 0, 1}, "local kept");
  ExpectNear(local.Position(), {12, 0, 0}, "placed by the parent");

  local.SetParent(nullptr);
  ExpectNear(local.Position(), {12, 0, 0}, "unparented in place");
  EXPECT_EQ(local.GetGameObject().GetScene(), World::ActiveScene());
}

TEST_F(TransformTest, PointsDirectionsAndMoves) {
  Transform& parent = Make("P");
  parent.SetPosition({1, 2, 3});
  parent.SetEulerAngles({0, 90, 0});
  Transform& t = Make("T");
  t.SetParent(&parent, false);
  t.SetLocalScale({2, 1, 1});

  const glm::vec3 p(0.5f, -1, 4);
  ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p, "round trip");
  ExpectNear(t.TransformPoint({1, 0, 0}), {1, 2, 1}, "scaled and turned");
  ExpectNear(t.TransformDirection({0, 0, 1}), {1, 0, 0}, "direction ignores scale");

  t.Translate({0, 0, 1});  // along its own forward (+X in the world)
  ExpectNear(t.Position(), {2, 2, 3}, "Translate in Self");
  t.Translate({0, 0, 1}, Space::World);
  ExpectNear(t.Position(), {2, 2, 4}, "Translate in World");

  Transform& looker = Make("L");
  looker.LookAt(glm::vec3(0, 0, -5));
  ExpectNear(looker.Forward(), {0, 0, -1}, "LookAt behind");
  looker.LookAt(glm::vec3(0, 5, 0));  // straight up: parallel to the up axis
  ExpectNear(looker.Forward(), {0, 1, 0}, "LookAt up");
  looker.SetEulerAngles({0, 0, 0});
  looker.Rotate({0, 90, 0});
  looker.Rotate({90, 0, 0}, Space::World);
  ExpectNear(looker.Forward(), {1, 0, 0}, "yawed right, then pitched about world X (no effect on +X)");
}

TEST_F(TransformTest, HierarchyOrderAndPaths) {
  Transform& root = Make("Root");
  Transform& a = Make("A");
  Transform& b = Make("B");
  Transform& c = Make("C");
  for (Transform* t : {&a, &b, &c}) t->SetParent(&root);
  Make("Leaf").SetParent(&b);

  c.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &c);
  EXPECT_EQ(root.GetChild(1), &a);
  EXPECT_EQ(b.GetSiblingIndex(), 2);
  b.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(c.GetSiblingIndex(), 1);

  EXPECT_EQ(root.Find("B/Leaf")->Name(), "Leaf");
  EXPECT_EQ(root.Find("Leaf"), nullptr) << "Find by name looks at direct children only";
  EXPECT_EQ(GameObject::Find("Root/B/Leaf"), &root.Find("B/Leaf")->GetGameObject());
  EXPECT_EQ(GameObject::Find("Leaf")->Name(), "Leaf");

  LogCapture log;
  root.SetParent(root.Find("B/Leaf"));
  EXPECT_EQ(root.Parent(), nullptr) << "no cycles";
  EXPECT_TRUE(log.Contains("cannot become a child of its own descendant"));
  EXPECT_EQ(root.GetChild(7), nullptr);
  EXPECT_TRUE(log.Contains("out of range"));

  b.GetGameObject().SetActive(false);
  EXPECT_EQ(GameObject::Find("Root/B/Leaf"), nullptr) << "inactive objects are not found";
}

// The naive reference: a world matrix is the product of local matrices up the chain.
glm::mat4 Naive(const Transform& t) {
  glm::mat4 local = glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation());
  local = glm::scale(local, t.LocalScale());
  return t.Parent() ? Naive(*t.Parent()) * local : local;
}

// Random moves, re-parenting (either way), activation changes and destroys, with reads of a
// few transforms at a time so that cached matrices of every age are left about. Each read must
// match the naive product, and a move stamp that has not changed must mean the world placement
// has not either (what the physics sync relies on to skip a collider). Every third transform is
// watched (new ones take the slots of destroyed ones): its mirrored stamps give its move stamp.
TEST_F(TransformTest, CachedMatricesMatchNaiveRecomputation) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-10, 10), angle(0, 360), scale(0.5f, 2);
  struct Node {
    Ref<GameObject> object;
    uint64_t stamp = 0;  // the move stamp and naive world position when last read
    glm::vec3 position{0.0f};
  };
  std::vector<Node> all;
  auto pick = [&]() -> Node& { return all[random() % all.size()]; };
  int made = 0;
  auto add = [&](bool parented) {
    Transform& t = Make("N");
    if (parented) t.SetParent(&pick().object->GetTransform(), random() % 2 == 0);
    if (made++ % 3 == 0) t.Watch();
    all.push_back({Ref<GameObject>(&t.GetGameObject())});
  };
  for (int i = 0; i < 60; ++i) add(!all.empty() && i % 4 != 0);
  for (int round = 0; round < 2000; ++round) {
    std::erase_if(all, [](const Node& node) { return !node.object; });
    if (all.size() < 20) add(true);
    Transform& t = pick().object->GetTransform();
    switch (random() % 9) {
      case 0: t.SetLocalPosition({coordinate(random), coordinate(random), coordinate(random)}); break;
      case 1: t.SetEulerAngles({angle(random), angle(random), angle(random)}); break;
      case 2: t.SetLocalScale({scale(random), scale(random), scale(random)}); break;
      case 3: t.SetPosition({coordinate(random), coordinate(random), coordinate(random)}); break;
      case 4: t.Root().SetPosition({coordinate(random), coordinate(random), coordinate(random)}); break;
      case 5: {
        Transform& parent = pick().object->GetTransform();
        // One in four becomes a root; a parent below it is refused (and logged).
        LogCapture quiet;
        t.SetParent(random() % 4 == 0 ? nullptr : &parent, random() % 2 == 0);
        break;
      }
      case 6: t.GetGameObject().SetActive(!t.GetGameObject().ActiveSelf()); break;
      case 7:
        if (random() % 4 == 0) Object::DestroyImmediate(&t.GetGameObject());
        break;
      default: t.Root().SetEulerAngles({0, angle(random), 0}); break;
    }
    for (int read = 0; read < 3; ++read) {
      Node& probe = pick();
      if (!probe.object) continue;
      const Transform& p = probe.object->GetTransform();
      const glm::vec3 expected(Naive(p)[3]);
      if (p.MoveStamp() == probe.stamp)
        ASSERT_NEAR(glm::length(expected - probe.position), 0.0f, 1e-2f) << "moved unstamped, round " << round;
      ASSERT_NEAR(glm::length(p.Position() - expected), 0.0f, 1e-2f) << "round " << round;
      probe.stamp = p.MoveStamp();
      probe.position = expected;
    }
    const uint64_t* mirrored = Transform::MirroredStamps();
    for (const Node& node : all) {
      if (!node.object || node.object->GetTransform().StampSlot() == 0) continue;
      const Transform& w = node.object->GetTransform();
      ASSERT_EQ(std::max(mirrored[w.StampSlot()], mirrored[w.RootStampSlot()]), w.MoveStamp()) << "round " << round;
    }
  }
}

// A child read after its grandparent (a root) moved, was re-parented under another root that
// moved too, and moved again: each of those changes reaches the child.
TEST_F(TransformTest, DescendantsSeeRootMovesAcrossReparenting) {
  Transform& grand = Make("Grand");
  Transform& parent = Make("Parent");
  Transform& child = Make("Child");
  Transform& other = Make("Other");
  parent.SetParent(&grand, false);
  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});
  other.SetPosition({100, 0, 0});
  ExpectNear(child.Position(), {0, 0, 1}, "placed");

  uint64_t stamp = child.MoveStamp();
  grand.SetPosition({5, 0, 0});
  EXPECT_NE(child.MoveStamp(), stamp) << "a root's move changes its descendants' stamps";
  grand.SetPosition({7, 0, 0});
  ExpectNear(child.Position(), {7, 0, 1}, "after the root's second move");

  grand.SetParent(&other, false);  // the old root becomes a child of another root
  ExpectNear(child.Position(), {107, 0, 1}, "under the new root");
  stamp = child.MoveStamp();
  other.SetEulerAngles({0, 90, 0});
  EXPECT_NE(child.MoveStamp(), stamp);
  ExpectNear(child.Position(), {101, 0, -7}, "turned with the new root");

  grand.SetParent(nullptr);  // a root again, in place
  other.SetPosition({0, 0, 0});
  ExpectNear(child.Position(), {101, 0, -7}, "the old tree's root no longer moves it");
  grand.SetPosition({0, 0, 0});
  ExpectNear(child.Position(), {1, 0, 0}, "its own root does");
}

}  // namespace
}  // namespace platform
