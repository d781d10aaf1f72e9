#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/data/Png.h"

namespace platform {

// A material, shared by the renderers that use it: its shader by name, a tint, the main
// texture (shared between copies of the material, as pictures are) and named shader numbers.
struct Material {
  std::string name;
  std::string shader;
  glm::vec4 color{1.0f};
  std::shared_ptr<const RgbaImage> mainTexture{};
  std::map<std::string, float, std::less<>> floats{};

  void SetFloat(std::string_view property, float value) { floats.insert_or_assign(std::string(property), value); }
  // 0 for a number never set.
  float GetFloat(std::string_view property) const {
    const auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
  }
};

}  // namespace platform
