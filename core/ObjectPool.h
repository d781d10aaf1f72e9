#pragma once
// Keeps deactivated copies of short-lived objects (hit effects, trails, explosions) per
// template name and hands them out again instead of making new ones. A copy handed out with
// a lifetime returns by itself once that much server time has passed. The pool component
// of the scene owns the sleeping copies; the registry is static and belongs to the pool
// created last. Main thread only.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"

class ObjectPool : public platform::Component {
 public:
  struct QueueItem {
    int64_t destroyTime = 0;  // server time in ticks at which the copy returns; 0 = none
    platform::Ref<platform::GameObject> sceneObject;
  };

  struct PoolableTemplate {
    std::string templateName;  // resource path of the template and name of every copy
    double timeToLive = 0.0;   // seconds; 0 = copies have no lifetime of their own
    int32_t prewarmCount = 0;
    std::deque<QueueItem> sleepingObjects;  // oldest first
    std::deque<QueueItem> activeObjects;    // handed out with a lifetime, in hand-out order
  };

  // Set in the scene before the pool wakes.
  std::vector<std::shared_ptr<PoolableTemplate>> PoolableTemplates;

  static platform::GameObject* GetObjectFromPool(std::string_view name);
  static platform::GameObject* GetObjectFromPool(std::string_view name, const glm::vec3& position);
  // A lifetime of 0 or less means the template's own. Null when the template resource does
  // not exist (the error is logged).
  static platform::GameObject* GetObjectFromPool(std::string_view name, const glm::vec3& position,
                                                 const glm::quat& rotation, double lifetime);
  // Returns a copy early.
  static void PushBackObject(platform::GameObject* object);

  static void AddItemToSleepingPool(std::string_view name);
  static QueueItem GetItemFromSleepingPool(std::string_view name, double lifetime);
  static void PushActiveItemToSleepItemsQueue(PoolableTemplate& poolTemplate);

  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;

 private:
  using Pool = std::map<std::string, std::shared_ptr<PoolableTemplate>, std::less<>>;

  static PoolableTemplate* Find(std::string_view name);
  static void Sleep(platform::GameObject& object);

  static inline Pool _pool;
  static inline platform::Ref<platform::Transform> _container;
};
