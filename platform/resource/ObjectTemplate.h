#pragma once
// A built-in object template (a prefab): a named function that builds an object tree on a
// given root. Instantiating builds a fresh copy named "<name>(Clone)", inactive while it is
// built, then placed, then woken (Awake, OnEnable) as a whole.
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;
class Transform;

class ObjectTemplate {
 public:
  using Builder = std::function<void(GameObject& root)>;

  ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& Name() const { return name_; }

  // With the template's own placement; under `parent` keeping local placement unless
  // instantiateInWorldSpace. Null only if the copy destroyed itself while waking.
  GameObject* Instantiate(Transform* parent = nullptr, bool instantiateInWorldSpace = false) const;
  GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) const;

 private:
  template <typename Place>
  GameObject* Make(Place place) const;
  std::string name_;
  Builder build_;
};

}  // namespace platform
