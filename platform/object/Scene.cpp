/*
 * Looks its handle up in World at each query instead of holding a pointer, so copies cannot
 * dangle; a failed lookup gives an empty name, -1, 0 or an empty list.
 */
#include "platform/object/Scene.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace platform {

bool Scene::IsValid() const { return World::FindScene(handle_) != nullptr; }

std::string Scene::Name() const {
  const World::SceneInfo* info = World::SceneInfoOf(handle_);
  return info ? info->name : std::string();
}

int Scene::BuildIndex() const {
  const World::SceneInfo* info = World::SceneInfoOf(handle_);
  return info ? info->buildIndex : -1;
}

int Scene::RootCount() const {
  const auto* roots = World::RootsOf(handle_);
  return roots ? static_cast<int>(roots->size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> result;
  if (const auto* roots = World::RootsOf(handle_)) {
    for (const auto& root : *roots) result.push_back(root.get());
  }
  return result;
}

GameObject* Scene::CreateGameObject(std::string name) const {
  GameObject* object = GameObject::Create(std::move(name));
  // Create is given no scene, so the object is moved if it landed elsewhere. With an invalid
  // handle it stays where Create put it.
  if (IsValid() && object->GetScene() != *this) World::MoveToScene(*object, handle_);
  return object;
}

}  // namespace platform
