// Components, lookups, weak handles, layers and cloning, without the frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace platform {
namespace {

class Weapon : public Component {
 public:
  int damage = 1;
};
class Rifle : public Weapon {};
class Armor : public Component {};

// Remembers in Awake whether its child already existed: a clone wakes whole.
class SeesChild : public Component {
 public:
  int copiedField = 0;
  bool sawChild = false;

 protected:
  // On a component added directly this runs before the test has attached any child, so the flag
  // stays false. On a clone it is true only if the children were copied before the waking.
  void Awake() override { sawChild = GetComponentInChildren<Armor>() != nullptr; }
};

class NotCopyable : public Component {
 public:
  // A unique_ptr has no copy constructor, which makes the whole component impossible to copy.
  // Cloning has to cope with that.
  std::unique_ptr<int> owned;
};

class ObjectTest : public ::testing::Test {
 protected:
  ObjectTest() { World::Reset(); }
  ~ObjectTest() override {
    World::Reset();
    // Layer names outlive a world reset. Without this, the name given to layer 8 would reach later
    // tests, such as a repeat of the one expecting "Player" to be unknown at first.
    LayerMask::Reset();
  }
  static GameObject* Child(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform());
    return child;
  }
};

TEST_F(ObjectTest, ComponentLookupsFindDerivedTypesAndSkipInactive) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = Child(root, "Mid");
  GameObject* leaf = Child(mid, "Leaf");
  Rifle* rifle = leaf->AddComponent<Rifle>();
  Weapon* weapon = mid->AddComponent<Weapon>();
  root->AddComponent<Armor>();

  // The lookup by base type returns the derived component; the comparison converts the Rifle
  // pointer to Weapon first.
  EXPECT_EQ(leaf->GetComponent<Weapon>(), rifle);
  EXPECT_EQ(leaf->GetComponent<Armor>(), nullptr);
  EXPECT_EQ(leaf->GetComponent<Transform>(), &leaf->GetTransform());
  EXPECT_EQ(root->GetComponentInChildren<Weapon>(), weapon) << "depth first, nearest first";
  EXPECT_EQ(root->GetComponentsInChildren<Weapon>(), (std::vector<Weapon*>{weapon, rifle}));
  EXPECT_NE(rifle->GetComponentInParent<Armor>(), nullptr);
  EXPECT_EQ(Object::FindObjectsOfType<Weapon>().size(), 2u);

  // The leaf's own flag stays on, yet its rifle disappears from the lookups too: activity is
  // decided by the whole chain of parents. Passing true brings both weapons back.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Weapon>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Rifle>(true), rifle);
  EXPECT_EQ(Object::FindObjectOfType<Weapon>(), nullptr);
  EXPECT_EQ(Object::FindObjectsOfType<Weapon>(true).size(), 2u);

  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Weapon>();
  Object::DontDestroyOnLoad(kept);
  EXPECT_EQ(kept->GetScene(), World::KeptScene());
  // The other two weapons are still under the inactive object, so the kept one is the only
  // possible answer.
  EXPECT_EQ(Object::FindObjectOfType<Weapon>(), kept->GetComponent<Weapon>()) << "kept objects are found too";
}

TEST_F(ObjectTest, RefsReadEmptyOnceTheirTargetIsDestroyed) {
  GameObject* go = GameObject::Create("A");
  Ref<Rifle> rifle = go->AddComponent<Rifle>();
  // A ref converts to a base type by itself, while the way back down needs As, which gives an
  // empty ref when the target is not of that type.
  Ref<Weapon> weapon = rifle;
  Ref<Component> component = rifle;
  EXPECT_TRUE(weapon == rifle);
  EXPECT_TRUE(component.As<Rifle>() == rifle);
  EXPECT_TRUE(component.As<Armor>() == nullptr);
  EXPECT_TRUE(rifle == go->GetComponent<Rifle>());

  Ref<GameObject> object = go;
  // Destroy only queues the object. The refs keep reading it until RunDestroys, after which those
  // to its components go empty as well, with nobody clearing them.
  Object::Destroy(go);
  EXPECT_TRUE(object) << "deferred: alive until the destroy queue runs";
  World::RunDestroys();
  EXPECT_FALSE(object);
  EXPECT_FALSE(weapon);
  EXPECT_TRUE(rifle == weapon) << "two destroyed refs are both null";
  EXPECT_EQ(rifle.Get(), nullptr);
  // Get reports a lost target as null, but access through the arrow throws, so a use of a
  // destroyed object shows up as an error and not as a read of freed memory.
  EXPECT_THROW((void)rifle->damage, MissingReferenceError);
  Ref<Armor> never;
  EXPECT_FALSE(never);
}

TEST_F(ObjectTest, LayersByName) {
  struct Case {
    const char* name;
    int layer;
  };
  // Names that match no layer give -1, the empty name included. "Player" is among them only until
  // it is assigned below.
  for (const Case& c : std::vector<Case>{{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                                         {"UI", 5}, {"Player", -1}, {"", -1}}) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
  }
  LogCapture log;
  // Layer 8 is free to name. Layer 5 already has a built-in name and 32 lies past the last bit of
  // a 32-bit mask, so both are refused, each with one log line.
  EXPECT_TRUE(LayerMask::SetLayerName(8, "Player"));
  EXPECT_FALSE(LayerMask::SetLayerName(5, "Mine"));
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
  EXPECT_EQ(log.Count("cannot be named"), 2u);
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  EXPECT_EQ(LayerMask::LayerToName(8), "Player");
  EXPECT_EQ(LayerMask::LayerToName(-3), "");
  // Bits 0 and 8 make 1 + 256 = 257. The unknown name adds nothing, where shifting by its -1 would
  // be undefined.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Player", "Unknown"}), (1u << 0) | (1u << 8));

  GameObject* go = GameObject::Create("A");
  go->SetLayer(8);
  // An invalid layer leaves the former one in place instead of being clamped.
  go->SetLayer(40);
  EXPECT_EQ(go->Layer(), 8);
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndWakesItWhole) {
  GameObject* original = GameObject::Create("Bullet");
  original->SetTag("Ammo");
  // Added before the child exists, so the original's Awake finds no armor. Only a clone can set
  // the flag, which is what the two checks at the end rely on.
  auto* sees = original->AddComponent<SeesChild>();
  sees->copiedField = 42;
  original->AddComponent<NotCopyable>();
  GameObject* child = Child(original, "Trail");
  child->AddComponent<Armor>();
  child->GetTransform().SetLocalPosition({0, 1, 0});
  GameObject* parent = GameObject::Create("Holder");

  LogCapture log;
  GameObject* clone = Object::Instantiate(*original, glm::vec3(5, 0, 0), Quaternions::Euler(0, 90, 0),
                                          &parent->GetTransform());
  EXPECT_EQ(clone->Name(), "Bullet(Clone)");
  EXPECT_EQ(clone->Tag(), "Ammo");
  EXPECT_EQ(clone->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_NEAR(clone->GetTransform().Position().x, 5.0f, 1e-5f);
  Transform* trail = clone->GetTransform().Find("Trail");
  ASSERT_NE(trail, nullptr);
  // The child sits 1 m above the original. The clone's quarter turn is about the vertical axis, so
  // that height survives in world space.
  EXPECT_NEAR(trail->Position().y, 1.0f, 1e-5f);
  auto* copied = clone->GetComponent<SeesChild>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, sees);
  EXPECT_EQ(copied->copiedField, 42);
  EXPECT_TRUE(copied->sawChild) << "Awake ran after the whole copy existed";
  EXPECT_FALSE(sees->sawChild);
  // The component that cannot be copied is left out and logged, and the rest of the tree is cloned
  // all the same.
  EXPECT_EQ(clone->GetComponent<NotCopyable>(), nullptr);
  EXPECT_TRUE(log.Contains("cannot be copied"));
}

TEST_F(ObjectTest, TagsAndFinds) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = Child(a, "B");
  b->SetTag("Enemy");
  GameObject::Create("C")->SetTag("Enemy");
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
  EXPECT_TRUE(b->CompareTag("Enemy"));
  EXPECT_EQ(GameObject::Find("/A/B"), b);
  EXPECT_EQ(GameObject::Find("Missing"), nullptr);
}

TEST_F(ObjectTest, ANameWithASlashIsFoundWhenNoPathMatches) {
  GameObject* pickup = Child(GameObject::Create("Places"), "Weapons/BR_Weapon_80");
  // No object named "Weapons" exists yet, so the path leads nowhere and the whole string is tried
  // as a name.
  EXPECT_EQ(GameObject::Find("Weapons/BR_Weapon_80"), pickup);
  EXPECT_EQ(GameObject::Find("/Weapons/BR_Weapon_80"), nullptr) << "a leading slash is a path only";
  // A path that exists wins over the name.
  GameObject* path = Child(GameObject::Create("Weapons"), "BR_Weapon_80");
  EXPECT_EQ(GameObject::Find("Weapons/BR_Weapon_80"), path);
  // An inactive object no longer counts as a match for the path, so the search falls back to the
  // name again.
  path->SetActive(false);
  EXPECT_EQ(GameObject::Find("Weapons/BR_Weapon_80"), pickup);
}

}  // namespace
}  // namespace platform
