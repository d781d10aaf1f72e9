/*
 * Draws pictures of the map from above and cuts them to size. Render asks for a square plan and
 * copies its middle into the wanted shape; RenderTexturePreview fixes the size and the camera, and
 * PreviewImage turns that texture into RGBA bytes. The minimap picture takes another path, through
 * MinimapController and the active scene's name.
 */
#include "builder/RenderPreviewMap.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/ScenePlanTexture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Texture.h"
#include "ui/MinimapController.h"

std::shared_ptr<platform::Texture> RenderPreviewMap::Render(int width, int height, const platform::Camera* camera) {
  if (width <= 0 || height <= 0) return nullptr;
  platform::PlanTextureOptions options;
  // The plan is square, so its side is the longer edge: 154 x 256 asks for 256 pixels.
  options.pixels = std::max(width, height);
  options.metresAcross = DefaultPreviewMetres;
  if (camera) {
    const glm::vec3 at = camera->GetTransform().Position();
    options.centre = {at.x, at.z};
    // The orthographic size is half the view's height, so 50 spans 100 metres; any other camera
    // sets only the centre.
    if (camera->orthographic && camera->orthographicSize > 0.0f) options.metresAcross = camera->orthographicSize * 2.0f;
  }
  std::shared_ptr<platform::Texture> square = platform::ScenePlanTexture::Render(options);
  if (!square) return nullptr;
  auto picture = std::make_shared<platform::Texture>(width, height);
  // Equal margins are cut off: for 154 x 256, left is (256 - 154) / 2 = 51 and bottom is 0, so
  // columns 51 to 204 are kept.
  const int left = (options.pixels - width) / 2;
  const int bottom = (options.pixels - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture->SetPixel(x, y, square->GetPixel(x + left, y + bottom));
  }
  picture->Apply();
  return picture;
}

std::shared_ptr<platform::Texture> RenderPreviewMap::RenderTexturePreview() {
  const platform::Camera* camera = instance ? instance->previewCamera.Get() : nullptr;
  return Render(PreviewWidth, PreviewHeight, camera);
}

platform::RgbaImage RenderPreviewMap::PreviewImage() {
  platform::RgbaImage image;
  image.width = PreviewWidth;
  image.height = PreviewHeight;
  image.pixels.assign(static_cast<size_t>(PreviewWidth) * PreviewHeight * 4, 0);
  // Every fourth byte is alpha; setting it makes the fallback image opaque black instead of
  // transparent.
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  std::shared_ptr<platform::Texture> texture = RenderTexturePreview();
  if (!texture) return image;
  // Clamping comes first so that the rounded value fits a byte; 0.5 gives 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < PreviewHeight; ++y) {
    // Image rows run top first, texture rows bottom first.
    const int row = PreviewHeight - 1 - y;
    for (int x = 0; x < PreviewWidth; ++x) {
      const glm::vec4 c = texture->GetPixel(x, row);
      uint8_t* out = &image.pixels[(static_cast<size_t>(y) * PreviewWidth + x) * 4];
      out[0] = byte(c.r);
      out[1] = byte(c.g);
      out[2] = byte(c.b);
      out[3] = byte(c.a);
    }
  }
  return image;
}

std::shared_ptr<platform::Texture> RenderPreviewMap::RenderTextureMinimap() {
  return MinimapController::RenderMapPicture(platform::SceneManager::GetActiveScene().Name(), MinimapPixels);
}
