#pragma once
// The static facade of shared operations. Scene-tree operations: finding descendants by
// name, switching children on and off, layers of a subtree, clearing a parent, creating an
// object from a template resource, and turning pictures into base64 text and back. Each is
// a small synchronous operation on the scene tree; main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/data/Png.h"
#include "platform/object/GameObject.h"

class PropManager {
 public:
  PropManager() = delete;

  using TransformMap = std::map<std::string, platform::Ref<platform::Transform>, std::less<>>;

  // The first descendant with that name (or slash-separated path); at every level the direct
  // children are tried before anything deeper. Null when none matches or myParent is null.
  static platform::Transform* FindTransform(platform::Transform* myParent, std::string_view findName);
  // The shared name map, cleared and refilled by every call: copy what must outlive the
  // next call. Where a name occurs at several places the one found last in the walk wins.
  static TransformMap& FindTransformList(platform::Transform* myParent, const std::vector<std::string>& findNames);
  static void GetTransformList(platform::Transform* myParent, const std::vector<std::string>& findNames);

  // Of the first childsCount children (in mode 1, the first child of each), the one at
  // `number` is switched on and the others off.
  static void SelectChildByNumber(platform::Transform* parent, int number, int childsCount, int mode);
  static void ActivateChildrens(platform::Transform* parent, bool state);
  // Detaches every child at once (the parent is empty when this returns), then destroys them
  // at the end of the frame.
  static void DestroyAllChildren(platform::Transform* parent);
  // An excluded child is skipped with its subtree; the starting object's own exclusion skips
  // only itself.
  static void SetLayerRecursively(platform::GameObject* object, int newLayer,
                                  const std::vector<std::string>& excludeNames = {});

  // A copy of the template resource under myParent with its local position and rotation
  // zero and scale one (or the given ones); null when the resource does not exist.
  static platform::GameObject* InstantiateGO(std::string_view path, platform::Transform* myParent);
  static platform::GameObject* InstantiateGO(std::string_view path, platform::Transform* myParent,
                                             const glm::vec3& pos, const glm::vec3& rot, const glm::vec3& scale);
  // A copy of the object under myParent at local position and rotation zero, keeping its
  // scale; null for a null template.
  static platform::GameObject* InstantiateGO(const platform::GameObject* templateObject,
                                             platform::Transform* myParent);

  // The picture of a base64 PNG; a text that is not one gives the empty 33 x 33 picture,
  // with an error logged.
  static platform::RgbaImage ConverStringToTexture(std::string_view text);
  // Base64 of the picture's PNG encoding; empty for a picture that cannot be encoded.
  static std::string ConvertTextureToString(const platform::RgbaImage& texture);
  static platform::RgbaImage ConvertToReadEnabled(const platform::RgbaImage& texture) { return texture; }

  static void ResetForTests();

 private:
  static void Place(platform::GameObject& object, const glm::vec3& pos, const glm::vec3& rot);
  static inline TransformMap _transformList;
};
