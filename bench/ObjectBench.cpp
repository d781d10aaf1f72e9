// One frame of a busy world: 10,000 live components with Update and 10,000 waiting tasks.
#include <benchmark/benchmark.h>

#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/task/Task.h"

namespace {

using namespace platform;

class Spinner : public Component {
 public:
  float angle = 0;

  Task Idle() {
    for (;;) co_await WaitForSeconds(1000.0f);
  }

 protected:
  void Update() override { angle += 1.0f; }
};

// Components with no per-frame calls: they must cost nothing per frame.
class Inert : public Component {};

void BM_FrameWith10kComponentsAnd10kWaitingTasks(benchmark::State& state) {
  TestWorld world;
  for (int i = 0; i < 10000; ++i) {
    GameObject* go = GameObject::Create("Spinner");
    Spinner* spinner = go->AddComponent<Spinner>();
    go->AddComponent<Inert>();
    spinner->StartTask(spinner->Idle());
  }
  world.Step();  // Start calls and first-call pruning happen once
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWith10kComponentsAnd10kWaitingTasks)->Unit(benchmark::kMicrosecond);

// Moving 100 roots with 100 children each, then reading every child's world position.
void BM_MoveHierarchyAndReadPositions(benchmark::State& state) {
  TestWorld world;
  std::vector<Transform*> roots, children;
  for (int r = 0; r < 100; ++r) {
    Transform& root = GameObject::Create("Root")->GetTransform();
    roots.push_back(&root);
    for (int c = 0; c < 100; ++c) {
      Transform& child = GameObject::Create("Child")->GetTransform();
      child.SetParent(&root, false);
      child.SetLocalPosition({static_cast<float>(c), 0, 0});
      children.push_back(&child);
    }
  }
  float x = 0;
  for (auto _ : state) {
    x += 0.01f;
    for (Transform* root : roots) root->SetPosition({x, 0, 0});
    float sum = 0;
    for (Transform* child : children) sum += child->Position().x;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MoveHierarchyAndReadPositions)->Unit(benchmark::kMicrosecond);

}  // namespace
