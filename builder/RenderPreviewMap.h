#pragma once
// The builder's renders of the user-built map. Least form until the builder's screen is
// built: only the minimap picture, drawn from above over the map as it stands.
#include <memory>

namespace platform {
class Texture;
}

class RenderPreviewMap {
 public:
  static constexpr int MinimapPixels = 256;

  // A 256 x 256 picture of the active scene's map, framed as its minimap reads it; null
  // when the scene has no usable minimap data.
  static std::shared_ptr<platform::Texture> RenderTextureMinimap();
};
