#pragma once
// What the game sets of the picture, with nothing drawn: the scene's fog and ambient
// colour, cameras (far clipping), lights (shadows), materials with their shader on mesh
// renderers, and a camera's post-processing stack (depth of field, bloom). Game code and
// the quality switches write these; tests read them back. A headless run draws nothing, so
// every value is plain state. RenderSettings::Reset() returns the scene settings to their
// defaults (a clean run). Main thread only.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessingStack.h"
#include "platform/render/RenderSettings.h"
