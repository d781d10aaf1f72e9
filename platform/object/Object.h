#pragma once
// The base of everything that lives in the world (objects and components): a name, an
// instance id and the anchor that weak handles (Ref) watch. The static functions are the
// world-wide operations a component calls unqualified, as in an engine script:
// Destroy, DestroyImmediate, DontDestroyOnLoad, Instantiate, FindObjectOfType.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Object;
class GameObject;
class Transform;

// What Refs share with their object: cleared when the object is destroyed.
struct ObjectAnchor {
  Object* object;
};

class Object {
 public:
  virtual ~Object();

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instanceId_; }

  // Shared with every Ref to this object; made on first use.
  const std::shared_ptr<ObjectAnchor>& Anchor() const;

  // Destroyed at the end of this frame, or after `delaySeconds` of game time. A destroyed
  // object's Refs read empty; destroying an object destroys its children and components.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  // Destroyed now: OnDisable and OnDestroy run before this returns.
  static void DestroyImmediate(Object* object);
  // Keeps a root object (or a component's root object) across single-mode scene loads.
  static void DontDestroyOnLoad(Object* object);

  // A copy of `original` named "<name>(Clone)": children, placement and copyable components.
  // Without a parent the clone is a root of the active scene.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                 bool instantiateInWorldSpace = false);
  static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                 const glm::quat& rotation, Transform* parent = nullptr);

  // Components of type T (or derived) on objects of every loaded scene, depth first.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: same name, own id and anchor.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

 private:
  friend class World;
  std::string name_;
  mutable std::shared_ptr<ObjectAnchor> anchor_;
  int instanceId_;
  bool destroyQueued_ = false;
};

}  // namespace platform
