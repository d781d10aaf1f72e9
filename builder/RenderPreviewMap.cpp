#include "builder/RenderPreviewMap.h"

#include "platform/scene/SceneManager.h"
#include "platform/ui/Texture.h"
#include "ui/MinimapController.h"

std::shared_ptr<platform::Texture> RenderPreviewMap::RenderTextureMinimap() {
  return MinimapController::RenderMapPicture(platform::SceneManager::GetActiveScene().Name(), MinimapPixels);
}
