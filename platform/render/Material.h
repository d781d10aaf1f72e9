#pragma once
#include <string>

namespace platform {

// A material, shared by the renderers that use it; its shader by name.
struct Material {
  std::string name;
  std::string shader;
};

}  // namespace platform
