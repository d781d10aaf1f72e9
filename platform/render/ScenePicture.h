#pragma once
// The picture of the scene, as a person would read a headless run: a PNG with the map from
// above (colliders filled by layer, triggers outlined), every PictureMarker as a disc with
// its label, and beside it the screen: the UI trees as panels, sprites in their colours and
// labels with their text. Nothing is kept between pictures; writing one reads the world as
// it stands. Main thread only.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct ScenePictureOptions {
  int width = 1600;  // pixels of the whole picture, 320..8192
  int height = 900;  // 240..8192
  // The plan view: metres across its square and the world point at its middle (x, z). With
  // metresAcross 0 it fits every collider and marker.
  float metresAcross = 0.0f;
  glm::vec2 centre{0.0f};
  bool drawUi = true;
  std::string title;  // shown in the header before the frame and time
};

// Where the plan view lies in the picture and how world points map onto it.
struct ScenePictureLayout {
  int width = 0;
  int height = 0;
  double planLeft = 0, planTop = 0, planSize = 0;  // the plan view's square, pixels
  double uiLeft = 0, uiTop = 0, uiWidth = 0, uiHeight = 0;
  glm::vec2 centre{0.0f};  // world x, z at the plan's middle
  double pixelsPerMetre = 1.0;

  // The pixel of a world point in plan view (x right, z up the picture).
  glm::dvec2 PlanPixel(const glm::vec3& world) const;
  // The pixel of a point of a UI root's space (UILayoutPass), the root's window given.
  glm::dvec2 UiPixel(const glm::vec2& rootPoint, const glm::vec2& window) const;
};

class ScenePicture {
 public:
  // The layout a picture with these options has for the world as it stands.
  static ScenePictureLayout Layout(const ScenePictureOptions& options = {});
  // Writes the PNG; false (logged) when the file cannot be written.
  static bool Write(const std::string& path, const ScenePictureOptions& options = {});
};

// The picture of the scene at `path` (see ScenePicture).
inline bool WriteScenePicture(const std::string& path, const ScenePictureOptions& options = {}) {
  return ScenePicture::Write(path, options);
}

}  // namespace platform
