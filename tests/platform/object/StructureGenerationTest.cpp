// A tree's generation moves with every change of what the tree holds (components, objects,
// names, places) and with nothing else: not with activity, enabled states or another tree.
#include "platform/object/StructureGeneration.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/ObjectTree.h"

namespace platform {
namespace {

class Part : public Component {};

class TreeGenerationTest : public ::testing::Test {
 protected:
  // Builds A with children A1 and A3, A2 below A1, then B with child B1, and Loose as a root of
  // its own. Only A1 starts with a Part.
  TreeGenerationTest() {
    World::Reset();
    a = GameObject::Create("A");
    a1 = Child(a, "A1");
    a1->AddComponent<Part>();
    a2 = Child(a1, "A2");
    a3 = Child(a, "A3");
    b = GameObject::Create("B");
    b1 = Child(b, "B1");
    loose = GameObject::Create("Loose");
  }
  ~TreeGenerationTest() override { World::Reset(); }

  static GameObject* Child(GameObject* parent, const char* name) { return testsupport::ChildOf(parent, name); }

  GameObject* a = nullptr;
  GameObject* a1 = nullptr;
  GameObject* a2 = nullptr;
  GameObject* a3 = nullptr;
  GameObject* b = nullptr;
  GameObject* b1 = nullptr;
  GameObject* loose = nullptr;
};

TEST_F(TreeGenerationTest, MovesWithTheChangesOfItsOwnTreeOnly) {
  // The two flags say which of the trees under A and B must get a new generation from the change.
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool changesA;
    bool changesB;
  };
  // The cases run in order on the same trees and build on one another: Loose is moved in and then
  // out, and B1 moves under A1 before it is destroyed, which is why that destroy counts for A and
  // not for B.
  const Case cases[] = {
      {"a component added below", [&] { a2->AddComponent<Part>(); }, true, false},
      {"a component destroyed below", [&] { Object::DestroyImmediate(a1->GetComponent<Part>()); }, true, false},
      {"an object renamed", [&] { a2->SetName("A2 renamed"); }, true, false},
      {"an object renamed through a component", [&] { a2->GetComponent<Part>()->SetName("A2"); }, true, false},
      {"siblings reordered", [&] { a3->GetTransform().SetSiblingIndex(0); }, true, false},
      {"an object moved in", [&] { loose->GetTransform().SetParent(&a2->GetTransform(), false); }, true, false},
      {"an object moved out", [&] { loose->GetTransform().SetParent(nullptr, false); }, true, false},
      {"an object moved across", [&] { b1->GetTransform().SetParent(&a1->GetTransform(), false); }, true, true},
      {"an object destroyed", [&] { Object::DestroyImmediate(b1); }, true, false},
      {"a deferred destroy, once done", [&] { Object::Destroy(a3); World::RunDestroys(); }, true, false},
      {"deactivated", [&] { a1->SetActive(false); }, false, false},
      {"activated", [&] { a1->SetActive(true); }, false, false},
      {"a component disabled", [&] { a2->GetComponent<Part>()->SetEnabled(false); }, false, false},
      {"renamed to its own name", [&] { a2->SetName(a2->Name()); }, false, false},
      {"another tree changed", [&] { b->AddComponent<Part>(); }, false, true},
      {"a new root made", [&] { GameObject::Create("New"); }, false, false},
  };
  // Done before the first reading, so it is not counted as a change by any case.
  a2->AddComponent<Part>();
  for (const Case& c : cases) {
    // Read afresh for each case, so what earlier cases changed does not show up as a change here.
    const uint64_t beforeA = TreeGeneration(*a);
    const uint64_t beforeB = TreeGeneration(*b);
    c.apply();
    // Only a difference is asked for, not an increase: a generation is good for telling states
    // apart, not for counting changes.
    EXPECT_EQ(TreeGeneration(*a) != beforeA, c.changesA) << c.change;
    EXPECT_EQ(TreeGeneration(*b) != beforeB, c.changesB) << c.change;
    // A2 stays under A through all the cases, so asking by way of a descendant must give the
    // root's answer each time.
    EXPECT_EQ(TreeGeneration(*a2), TreeGeneration(*a)) << c.change << ": one answer for the whole tree";
  }
}

TEST_F(TreeGenerationTest, NoTwoTreesShareAGeneration) {
  // What a cache keeps per tree stays told apart from a tree made or changed since.
  GameObject* made = GameObject::Create("Made");
  EXPECT_NE(TreeGeneration(*made), TreeGeneration(*a));
  EXPECT_NE(TreeGeneration(*made), TreeGeneration(*b));
  // Kept from before A changes. With a separate counter per tree, one standing at 3 would reach 4
  // on its next change and equal another tree already at 4, and a cache keyed by the number would
  // mix them up.
  const uint64_t madeAt = TreeGeneration(*made);
  a->AddComponent<Part>();
  // The new value must differ from one handed out earlier to another tree, not just from A's own
  // last one.
  EXPECT_NE(TreeGeneration(*a), madeAt);
  EXPECT_NE(TreeGeneration(*a), TreeGeneration(*b));
}

}  // namespace
}  // namespace platform
