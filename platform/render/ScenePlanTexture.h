#pragma once
// The map from straight above as a texture, for what shows the map inside the game (a
// minimap): the colliders that stay put, filled by layer over a background, nothing that
// moves in play. Drawn from the world as it stands. Main thread only.
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform {

class Texture;

struct PlanTextureOptions {
  int pixels = 256;           // width and height, 1..4096
  float metresAcross = 0.0f;  // world metres the square shows; must be positive
  glm::vec2 centre{0.0f};     // world x, z at the middle
  glm::vec4 background{0.1f, 0.12f, 0.1f, 1.0f};
};

class ScenePlanTexture {
 public:
  static constexpr int MaxPixels = 4096;

  // Texture pixel (x, y) counts from the bottom left, as textures do: world +x runs right
  // and world +z up. Null (logged) for a size or span out of range.
  static std::shared_ptr<Texture> Render(const PlanTextureOptions& options);
};

}  // namespace platform
