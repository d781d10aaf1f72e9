#include "platform/render/RenderSettings.h"

namespace platform {
namespace {

struct Defaults {
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  glm::vec4 ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
};

}  // namespace

bool RenderSettings::fog = Defaults{}.fog;
glm::vec4 RenderSettings::fogColor = Defaults{}.fogColor;
float RenderSettings::fogStartDistance = Defaults{}.fogStartDistance;
float RenderSettings::fogEndDistance = Defaults{}.fogEndDistance;
glm::vec4 RenderSettings::ambientSkyColor = Defaults{}.ambientSkyColor;

void RenderSettings::Reset() {
  const Defaults defaults;
  fog = defaults.fog;
  fogColor = defaults.fogColor;
  fogStartDistance = defaults.fogStartDistance;
  fogEndDistance = defaults.fogEndDistance;
  ambientSkyColor = defaults.ambientSkyColor;
}

}  // namespace platform
