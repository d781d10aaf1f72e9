#pragma once
// Small operations on pictures.
#include <memory>

#include "platform/data/Png.h"

namespace platform {
class Texture;
}

class TextureExtender {
 public:
  TextureExtender() = delete;

  // Blends the overlay onto the top rows of the target (left-aligned), each pixel by the
  // overlay's alpha: target + (overlay - target) * alpha on all four channels. The part of
  // the overlay outside the target is left out; a picture whose pixels do not match its size
  // changes nothing.
  static void CombineWithTexture(platform::RgbaImage& target, const platform::RgbaImage& overlay);
  // The picture as a texture a widget shows (rows in the picture's order); an empty texture
  // when its pixels do not match its size.
  static std::shared_ptr<platform::Texture> ToTexture(const platform::RgbaImage& image);
};
