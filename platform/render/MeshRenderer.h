#pragma once
#include <memory>

#include "platform/object/Component.h"
#include "platform/render/Material.h"

namespace platform {

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;
};

}  // namespace platform
