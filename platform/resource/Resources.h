#pragma once
// Built-in resources by path: object templates (prefabs) registered as builder functions,
// textures (registered as functions that make them, or PNG files) and text assets, registered in memory or read from files under the assets root (the repository's
// assets/ unless the client sets another). The client and scenes register; game code loads
// and instantiates. Promises: a missing resource loads as empty (nullopt / null);
// paths stay inside the assets root (absolute paths and ".." are refused).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/resource/ObjectTemplate.h"

namespace platform {

class GameObject;
class Texture;
class Transform;

struct TextAsset {
  std::string name;  // the last path segment without its extension
  std::string text;
};

class Resources {
 public:
  // A path registered again replaces the earlier template or text.
  static void RegisterTemplate(std::string path, ObjectTemplate::Builder build);
  static void RegisterText(std::string path, std::string text);
  // Made anew on every load (a picture drawn from the scene as it then stands).
  using TextureMaker = std::function<std::shared_ptr<Texture>()>;
  static void RegisterTexture(std::string path, TextureMaker make);

  static std::optional<ObjectTemplate> LoadTemplate(std::string_view path);
  // A registered text, else a file "<root>/<path>" as given or with a text extension
  // (.txt .json .xml .csv .bytes .html .htm .yaml .yml .md).
  static std::optional<TextAsset> LoadText(std::string_view path);

  // A registered texture, else a PNG file "<root>/<path>.png" (pixel rows bottom first, as
  // textures count them); null when there is neither or the file is no readable PNG.
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);

  // Null (with a warning) when no template has the path.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                 bool instantiateInWorldSpace = false);
  static GameObject* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent = nullptr);

  static void SetAssetsRoot(std::filesystem::path root);
  static const std::filesystem::path& AssetsRoot();

  // Forgets registrations; the assets root returns to the default.
  static void Reset();
};

}  // namespace platform
