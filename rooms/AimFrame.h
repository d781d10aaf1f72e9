#pragma once
// A debug overlay: on each immediate GUI pass it fills its rectangle in red with a 1 x 1
// white texture made on first use, then puts the GUI colour back to white.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/GameObject.h"

class AimFrame : public platform::Component {
 public:
  // Pixels: left, top, width, height.
  struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const Rect&) const = default;
  };
  using Texture = std::array<uint8_t, 4>;  // one RGBA pixel
  // What one pass drew.
  struct Fill {
    Rect rect;
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> texture;
  };

  std::string mat;
  glm::vec2 mousePos{0.0f};
  Rect rect;

  Fill OnGUI();
  // The colour later GUI drawing uses.
  static glm::vec4 GuiColor() { return guiColor; }
  static void ResetForTests();

 private:
  static inline std::shared_ptr<const Texture> _whiteTexture;
  static inline glm::vec4 guiColor{1.0f};
};
