// Listed types answer exactly what a walk over the scene answers, in the same order, through
// every change of the hierarchy: adds, activation, parents, sibling places, scenes, destroys.
#include "platform/object/Listed.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace platform {
namespace {

class Weapon : public Component {};
class Rifle : public Weapon {};
class Shield : public Component {};
// A mixin that is no component, as the realtime callbacks are.
class Listener {
 public:
  virtual ~Listener() = default;
};
// Listener is the second base, so a pointer to it need not equal the Component pointer of the same
// object. A lookup has to convert between them, not reinterpret the address.
class Ear : public Component, public Listener {};

// Asks for Weapon while being destroyed, as a receiver gathering its peers would.
class AsksOnDestroy : public Component {
 public:
  // Both vectors belong to the test and must be set before the component is destroyed, because
  // OnDestroy writes through them unchecked.
  std::vector<Weapon*>* seen = nullptr;
  std::vector<Weapon*>* walked = nullptr;

 protected:
  void OnDestroy() override {
    *seen = Listed<Weapon>::Find();
    *walked = Object::FindObjectsOfType<Weapon>();
  }
};

class ListedTest : public ::testing::Test {
 protected:
  ListedTest() { World::Reset(); }
  ~ListedTest() override { World::Reset(); }

  // Comparing whole vectors checks the order as well as the members. Both forms run with and
  // without inactive objects, since a listed type has to filter them as the walk does.
  template <typename T>
  static void ExpectSameAsWalk(const std::string& step) {
    for (const bool inactive : {false, true}) {
      EXPECT_EQ(Listed<T>::Find(inactive), Object::FindObjectsOfType<T>(inactive)) << step << " inactive=" << inactive;
      EXPECT_EQ(Listed<T>::First(inactive), Object::FindObjectOfType<T>(inactive)) << step << " inactive=" << inactive;
    }
  }
};

TEST_F(ListedTest, AnswersAsTheWalkThroughRandomChangesOfTheHierarchy) {
  // Some exist before the type's first lookup: that lookup lists them.
  GameObject* early = GameObject::Create("early");
  early->AddComponent<Rifle>();
  early->AddComponent<Ear>();
  // Only Weapon is looked up here. Rifle and Listener get their first lookup inside the loop,
  // after the first random change.
  ExpectSameAsWalk<Weapon>("first lookup");

  // A fixed seed replays the same sequence of changes, so a failing step can be reproduced.
  std::mt19937 random(7);
  std::vector<Ref<GameObject>> objects{Ref<GameObject>(early)};
  auto pick = [&]() -> GameObject* {
    // Destroying an object takes its children along, so refs to objects no step named can have
    // gone empty. They are dropped before the index is drawn.
    std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
    if (objects.empty()) return nullptr;
    return objects[random() % objects.size()].Get();
  };
  Scene second;
  for (int step = 0; step < 600; ++step) {
    const unsigned what = random() % 12;
    GameObject* a = pick();
    GameObject* b = pick();
    switch (what) {
      case 0:
      case 1: objects.emplace_back(GameObject::Create("o" + std::to_string(step))); break;
      case 2: if (a) a->AddComponent<Weapon>(); break;
      case 3: if (a) a->AddComponent<Rifle>(); break;
      case 4: if (a) a->AddComponent<Shield>(), a->AddComponent<Ear>(); break;
      // Skipped when a is below b, because b would then become a child of its own descendant.
      case 5: if (a && b && !a->GetTransform().IsChildOf(b->GetTransform())) b->GetTransform().SetParent(&a->GetTransform(), false); break;
      case 6: if (a) a->GetTransform().SetSiblingIndex(static_cast<int>(random() % 4)); break;
      case 7: if (a) a->SetActive(!a->ActiveSelf()); break;
      // Only one draw in three destroys, which lets the hierarchy grow over the run.
      case 8: if (a && random() % 3 == 0) Object::DestroyImmediate(a); break;
      case 9:
        if (a && random() % 2) {
          if (Weapon* weapon = a->GetComponent<Weapon>()) Object::DestroyImmediate(weapon);
        }
        break;
      case 10:
        // A child becomes a root in place of being kept; an object that already is a root moves to
        // the kept scene.
        if (a && a->GetTransform().Parent()) a->GetTransform().SetParent(nullptr, false);
        else if (a) Object::DontDestroyOnLoad(a);
        break;
      case 11:
        if (!second.IsValid() || random() % 4 == 0) {
          if (second.IsValid() && random() % 2) World::UnloadScene(second);
          second = World::CreateScene("second" + std::to_string(step), -1);
          // Switching the active scene at random spreads the objects made later over several
          // scenes, so the order between scenes is tested too.
          World::SetActiveScene(random() % 2 ? second : World::LoadedScenes().front());
        }
        if (a && random() % 3 == 0) objects.emplace_back(Object::Instantiate(*a));
        break;
    }
    const std::string label = "step " + std::to_string(step) + " (" + std::to_string(what) + ")";
    ExpectSameAsWalk<Weapon>(label);
    ExpectSameAsWalk<Rifle>(label);
    ExpectSameAsWalk<Listener>(label);
    // The expectations do not end the test themselves. Stopping at the first bad step keeps its
    // label, with step and case number, from drowning in follow-up failures.
    if (HasFailure()) return;
  }
}

TEST_F(ListedTest, ADyingObjectsComponentsStayFoundUntilItsOnDestroyIsOver) {
  GameObject* object = GameObject::Create("dying");
  Weapon* own = object->AddComponent<Weapon>();
  GameObject* other = GameObject::Create("other");
  Weapon* kept = other->AddComponent<Weapon>();
  std::vector<Weapon*> seen, walked;
  // Added after the weapon on the same object, so the lookup made in its OnDestroy must still find
  // a component that comes before it.
  auto* asks = object->AddComponent<AsksOnDestroy>();
  asks->seen = &seen;
  asks->walked = &walked;
  Object::DestroyImmediate(object);
  EXPECT_EQ(seen, walked);
  // Matching the walk is not enough, as both could miss the dying weapon alike. The expected list
  // is therefore spelled out.
  EXPECT_EQ(seen, (std::vector<Weapon*>{own, kept}));
  EXPECT_EQ(Listed<Weapon>::Find(), std::vector<Weapon*>{kept});
}

}  // namespace
}  // namespace platform
