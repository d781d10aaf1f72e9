#pragma once
// The plan view of the scene picture: the map's colliders from above, filled by layer
// (triggers outlined), and the markers with their labels. Used by ScenePicture and
// ScenePlanTexture.
#include <set>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/PictureCanvas.h"
#include "platform/render/ScenePicture.h"

namespace platform {

class ScenePlanView {
 public:
  // Games park what is out of play (a dead avatar waiting for its respawn) far below the
  // world; lower than this, nothing sets the frame of the plan.
  static constexpr float kParkedBelow = -500.0f;
  // The extent in x, z of what the plan shows; false when there is nothing.
  static bool Extent(glm::vec2* min, glm::vec2* max);
  static void DrawGrid(PictureCanvas& canvas, const ScenePictureLayout& layout);
  // Adds the layers it drew to `layers`.
  static void DrawColliders(PictureCanvas& canvas, const ScenePictureLayout& layout, std::set<int>* layers);
  // Only what stays put, filled: no triggers, no characters, no bodies in free fall. A map
  // picture, not a moment of play.
  static void DrawGround(PictureCanvas& canvas, const ScenePictureLayout& layout);
  static void DrawMarkers(PictureCanvas& canvas, const ScenePictureLayout& layout);
  static void DrawCircles(PictureCanvas& canvas, const ScenePictureLayout& layout);
  static void DrawAreas(PictureCanvas& canvas, const ScenePictureLayout& layout);
  static glm::vec4 LayerColour(int layer);

 private:
  static bool ColliderExtent(glm::vec2* min, glm::vec2* max);
};

}  // namespace platform
