#pragma once
// What the game sets of the picture, with nothing drawn: the screen size, cameras with exact
// projections (rays through screen points, world to screen and back), the scene's fog,
// ambient light and sky, lights, renderers with their materials (and a library of material
// resources by path), particle systems and line renderers that record what they are told,
// and a camera's post-processing stack (depth of field, bloom). Game code and the quality
// switches write these; tests read them back. The picture of the scene as a PNG
// (ScenePicture; PictureMarker marks what is drawn as a marker, ScenePictureSeries writes a
// numbered series) is drawn with cairo, and so is the map from above as a texture
// (ScenePlanTexture). Render::Reset() returns the settings, the screen
// and the material library to their start (a clean run). Main thread only.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureAreas.h"
#include "platform/render/PictureMarker.h"
#include "platform/render/PostProcessingStack.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScenePicture.h"
#include "platform/render/ScenePictureSeries.h"
#include "platform/render/ScenePlanTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {

class Render {
 public:
  static void Reset() {
    RenderSettings::Reset();
    MaterialLibrary::Reset();
    Screen::Reset();
  }
};

}  // namespace platform
