#include "rooms/CameraCollision.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"

void CameraCollision::Start() {
  start_pos = GetTransform().LocalPosition();
  if (const platform::Transform* orbit = target.Get()) max_dist = glm::distance(GetTransform().Position(), orbit->Position());
}

void CameraCollision::Update() {
  const platform::Transform* orbit = target.Get();
  if (orbit == nullptr) return;
  cur_dist = glm::distance(GetTransform().Position(), orbit->Position());
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(orbit->Position(), orbit->Forward(), &hit, rayLengh, layerzToHit)) {
    StopAllTasks();
    // A camera already out at its full distance has nothing to return: the task would end
    // at once, so none is made (each frame in the open, it was).
    if (max_dist > cur_dist) StartTask(Return());
    return;
  }
  if (hit.GetCollider() && hit.GetCollider()->GetGameObject().CompareTag(WallTag) && cur_dist > min_dist) {
    GetTransform().SetPosition(hit.point - orbit->Forward() * WallGap);
  }
}

platform::Task CameraCollision::Return() {
  while (max_dist > cur_dist) {
    platform::Transform& self = GetTransform();
    const float step = std::clamp(speed * platform::Time::DeltaTime(), 0.0f, 1.0f);
    self.SetLocalPosition(self.LocalPosition() + (start_pos - self.LocalPosition()) * step);
    // The per-frame check measures cur_dist again.
    co_await platform::WaitForNextFrame();
  }
}
