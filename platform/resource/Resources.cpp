#include "platform/resource/Resources.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/log/Log.h"

namespace platform {
namespace {

struct ResourceState {
  std::map<std::string, ObjectTemplate::Builder, std::less<>> templates;
  std::map<std::string, std::string, std::less<>> texts;
  std::filesystem::path root = CLIENT_ASSETS_DIR;
};

ResourceState& R() {
  static ResourceState state;
  return state;
}

// A resource path is relative and stays below the root.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

std::string LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    Log::Error("Text asset {} could not be read", file.string());
    return std::nullopt;
  }
  return text.str();
}

}  // namespace

void Resources::RegisterTemplate(std::string path, ObjectTemplate::Builder build) {
  if (path.empty() || !build) {
    Log::Error("A template needs a path and a builder; \"{}\" ignored", path);
    return;
  }
  R().templates[std::move(path)] = std::move(build);
}

void Resources::RegisterText(std::string path, std::string text) { R().texts[std::move(path)] = std::move(text); }

std::optional<ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
  auto it = R().templates.find(path);
  if (it == R().templates.end()) return std::nullopt;
  return ObjectTemplate(LastSegment(path), it->second);
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
  std::string name = std::filesystem::path(LastSegment(path)).stem().string();
  if (auto it = R().texts.find(path); it != R().texts.end()) return TextAsset{std::move(name), it->second};
  if (!IsSafe(path)) {
    Log::Warning("Resource path \"{}\" refused: it must stay inside the assets folder", path);
    return std::nullopt;
  }
  const std::filesystem::path base = R().root / std::string(path);
  if (auto text = ReadFile(base)) return TextAsset{std::move(name), std::move(*text)};
  static constexpr std::array<const char*, 10> kExtensions = {".txt", ".json", ".xml", ".csv", ".bytes",
                                                              ".html", ".htm", ".yaml", ".yml", ".md"};
  for (const char* extension : kExtensions) {
    std::filesystem::path file = base;
    file += extension;
    if (auto text = ReadFile(file)) return TextAsset{std::move(name), std::move(*text)};
  }
  return std::nullopt;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent, bool instantiateInWorldSpace) {
  auto found = LoadTemplate(path);
  if (!found) {
    Log::Warning("No template at \"{}\"; nothing instantiated", path);
    return nullptr;
  }
  return found->Instantiate(parent, instantiateInWorldSpace);
}

GameObject* Resources::Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent) {
  auto found = LoadTemplate(path);
  if (!found) {
    Log::Warning("No template at \"{}\"; nothing instantiated", path);
    return nullptr;
  }
  return found->Instantiate(position, rotation, parent);
}

void Resources::SetAssetsRoot(std::filesystem::path root) { R().root = std::move(root); }
const std::filesystem::path& Resources::AssetsRoot() { return R().root; }

void Resources::Reset() { R() = ResourceState{}; }

}  // namespace platform
