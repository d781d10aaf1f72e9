// The physics layer against the Bullet world under it: rays through a map of a few hundred
// boxes, one fixed step of sixteen walking characters, and a match's frame of other players'
// copies that carry zones and move twice between queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/TestWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace platform;

struct Ray {
  glm::vec3 from, direction;
};

// 300 boxes of several sizes over 100 m x 100 m, a floor, and 1,000 rays from above, slanted.
struct BoxMap {
  TestWorld world{0.02};
  std::vector<Ray> rays;

  BoxMap() {
    Physics::Reset();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-50.0f, 50.0f), size(0.5f, 6.0f), tilt(-0.5f, 0.5f);
    GameObject::Create("Floor")->AddComponent<BoxCollider>(glm::vec3(120, 1, 120), glm::vec3(0, -0.5f, 0));
    for (int i = 0; i < 300; ++i) {
      GameObject* box = GameObject::Create("Box");
      const glm::vec3 extent(size(random), size(random), size(random));
      box->GetTransform().SetPosition(glm::vec3(across(random), extent.y * 0.5f, across(random)));
      box->AddComponent<BoxCollider>(extent);
    }
    for (int i = 0; i < 1000; ++i)
      rays.push_back({glm::vec3(across(random), 30.0f, across(random)), glm::vec3(tilt(random), -1.0f, tilt(random))});
    world.Step();
  }
  ~BoxMap() { Physics::Reset(); }
};

void BM_PhysicsRaycast1000(benchmark::State& state) {
  BoxMap map;
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : map.rays) {
      RaycastHit hit;
      hits += Physics::Raycast(ray.from, ray.direction, &hit, 100.0f);
      benchmark::DoNotOptimize(hit);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsRaycast1000)->Unit(benchmark::kMicrosecond);

// The same rays straight into Bullet, with the plain closest-hit callback.
void BM_BulletRayTest1000(benchmark::State& state) {
  BoxMap map;
  btDiscreteDynamicsWorld& bullet = PhysicsWorld::All().front()->Dynamics();
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : map.rays) {
      const glm::vec3 to = ray.from + glm::normalize(ray.direction) * 100.0f;
      const btVector3 a(ray.from.x, ray.from.y, ray.from.z), b(to.x, to.y, to.z);
      btCollisionWorld::ClosestRayResultCallback result(a, b);
      result.m_collisionFilterGroup = -1;
      result.m_collisionFilterMask = -1;
      bullet.rayTest(a, b, result);
      hits += result.hasHit();
      benchmark::DoNotOptimize(result.m_hitPointWorld);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletRayTest1000)->Unit(benchmark::kMicrosecond);

// One frame of one fixed step: sixteen characters walking in circles among the boxes,
// their motors sweeping their capsules, then the world's step.
void BM_CharacterStep16(benchmark::State& state) {
  BoxMap map;
  std::vector<CharacterMotor*> motors;
  for (int i = 0; i < 16; ++i) {
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition(glm::vec3(-40.0f + 5.0f * i, 8.0f, 0.0f));
    walker->AddComponent<CharacterController>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));
    motors.push_back(walker->AddComponent<CharacterMotor>());
  }
  map.world.RunFor(1.0);  // land first
  int frame = 0;
  for (auto _ : state) {
    const float angle = 0.05f * static_cast<float>(++frame);
    for (CharacterMotor* motor : motors) motor->inputMoveDirection = glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    map.world.Step();
  }
}
BENCHMARK(BM_CharacterStep16)->Unit(benchmark::kMicrosecond);

// A match's frame with `copies` other players: each copy is a root carrying a body collider, a
// chain of bones ending in a head sphere, and six static trigger zones; one character walks
// among them. The frame moves every copy (its stream), casts a ray, turns every copy's bones
// (its animation), casts again, and steps: the syncs, the trigger pass and the step.
void BM_CopiesFrame(benchmark::State& state) {
  BoxMap map;
  const int copies = static_cast<int>(state.range(0));
  std::mt19937 random(5);
  std::uniform_real_distribution<float> across(-40.0f, 40.0f);
  std::vector<Transform*> roots, necks;
  for (int i = 0; i < copies; ++i) {
    GameObject* root = GameObject::Create("Copy");
    root->GetTransform().SetPosition(glm::vec3(across(random), 0.0f, across(random)));
    GameObject* body = GameObject::Create("Body");
    body->GetTransform().SetParent(&root->GetTransform(), false);
    body->AddComponent<CapsuleCollider>(0.4f, 1.8f, 1, glm::vec3(0, 0.9f, 0));
    Transform* bone = &body->GetTransform();
    for (int depth = 0; depth < 5; ++depth) {
      GameObject* next = GameObject::Create("Bone");
      next->GetTransform().SetParent(bone, false);
      next->GetTransform().SetLocalPosition(glm::vec3(0, 0.3f, 0));
      bone = &next->GetTransform();
    }
    necks.push_back(bone->Parent());
    bone->GetGameObject().AddComponent<SphereCollider>(0.15f);
    for (int zone = 0; zone < 6; ++zone) {
      GameObject* trigger = GameObject::Create("Zone");
      trigger->GetTransform().SetParent(&root->GetTransform(), false);
      trigger->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.3f * zone, 0.0f));
      trigger->AddComponent<BoxCollider>(glm::vec3(0.5f))->SetIsTrigger(true);
    }
    roots.push_back(&root->GetTransform());
  }
  GameObject* walker = GameObject::Create("Walker");
  walker->GetTransform().SetPosition(glm::vec3(0.0f, 8.0f, 0.0f));
  walker->AddComponent<CharacterController>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));
  auto* motor = walker->AddComponent<CharacterMotor>();
  map.world.RunFor(1.0);
  int frame = 0;
  for (auto _ : state) {
    const float angle = 0.05f * static_cast<float>(++frame);
    motor->inputMoveDirection = glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    for (Transform* root : roots) root->Translate(glm::vec3(0.05f * std::cos(angle), 0.0f, 0.05f * std::sin(angle)));
    RaycastHit hit;
    benchmark::DoNotOptimize(Physics::Raycast(glm::vec3(0, 1.5f, 0), glm::vec3(std::cos(angle), 0, std::sin(angle)), &hit, 300.0f));
    for (Transform* neck : necks) neck->SetLocalEulerAngles(glm::vec3(0.0f, 20.0f * std::sin(angle), 0.0f));
    benchmark::DoNotOptimize(Physics::Raycast(glm::vec3(0, 1.5f, 0), glm::vec3(std::sin(angle), 0, std::cos(angle)), &hit, 300.0f));
    map.world.Step();
  }
}
BENCHMARK(BM_CopiesFrame)->ArgName("copies")->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
