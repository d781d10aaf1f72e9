#pragma once
// The builder's renders of the user-built map, drawn with the platform's picture of the scene
// from straight above: the saved map's preview (154 x 256) from the preview camera, and the
// minimap picture (256 x 256), framed as the map's minimap reads it.
#include <memory>

#include "platform/data/Png.h"
#include "platform/object/Component.h"

namespace platform {
class Camera;
class Texture;
}

class RenderPreviewMap : public platform::Component {
 public:
  static constexpr int MinimapPixels = 256;
  static constexpr int PreviewWidth = 154;
  static constexpr int PreviewHeight = 256;
  // The span the preview shows when no preview camera frames it.
  static constexpr float DefaultPreviewMetres = 160.0f;

  static inline platform::Ref<RenderPreviewMap> instance;
  platform::Ref<platform::Camera> minimapCamera;
  platform::Ref<platform::Camera> previewCamera;

  // A width x height picture of the map around the camera's x and z (the map's centre without
  // a camera); null for a size out of range.
  static std::shared_ptr<platform::Texture> Render(int width, int height, const platform::Camera* camera);
  static std::shared_ptr<platform::Texture> RenderTexturePreview();
  // The saved map's preview as an image; black when it cannot be drawn.
  static platform::RgbaImage PreviewImage();
  // A 256 x 256 picture of the active scene's map, framed as its minimap reads it; null
  // when the scene has no usable minimap data.
  static std::shared_ptr<platform::Texture> RenderTextureMinimap();

 protected:
  void Awake() override { instance = platform::Ref<RenderPreviewMap>(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = {};
  }
};
