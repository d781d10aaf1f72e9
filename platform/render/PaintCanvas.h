#pragma once
// A texture painting kit: one canvas per painted mesh. It paints on the main texture of its
// renderer's shared material (so parts sharing a material share the picture) with a round
// brush, a flood fill or a pipette that picks the colour under the pointer; a noise switch
// varies the brush's brightness; one step can be undone. A texture position is the pixel
// under a point of the object's collider box, projected front to back on the box's x and y.
// With painting on, a held left mouse button (or a touch) over the collider paints every frame.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/data/Png.h"
#include "platform/object/Component.h"

namespace platform {

class Renderer;

class PaintCanvas : public Component {
 public:
  enum class DrawMode { Brush, Fill, Pipette };

  DrawMode mode = DrawMode::Brush;
  glm::vec4 color{1.0f};
  bool noise = false;
  bool paintingEnabled = true;
  int brushRadius = 2;

  // The working picture becomes the material's texture again (the step back is dropped).
  void InitFromMaterial();
  // Paints (or fills, or picks) at a pixel of the picture, rows counted from the top; false
  // outside the picture or without a material.
  bool PaintAt(glm::ivec2 pixel);
  // The pixel under a screen point through the main camera; none when the collider is missed.
  std::optional<glm::ivec2> PixelAt(glm::vec2 screen) const;
  // The state before the last stroke.
  void Undo();
  // What the pipette picked last.
  glm::vec4 PickedColor() const { return picked_; }

  void Update() override;

 private:
  Renderer* Target() const;
  void Commit(RgbaImage image);

  glm::vec4 picked_{1.0f};
  std::optional<RgbaImage> undo_;
  bool strokeOpen_ = false;
  unsigned noiseSeed_ = 1;
};

}  // namespace platform
