#pragma once
// A developer tool: lists the scene's materials that use one shader and gives them another.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/render/Material.h"

class ReplaceShaders : public platform::Component {
 public:
  std::string sourceShader;
  std::string resultShader;
  std::vector<std::shared_ptr<platform::Material>> sourceMaterials;

  // Lists anew every mesh renderer's material whose shader is sourceShader, once each.
  void FindSource();
  // Gives every listed material resultShader.
  void Replace();
  void FindAndReplace();
};
