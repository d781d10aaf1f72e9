#pragma once
// A CPU-side RGBA picture with float channels in 0..1; the HUD draws it through a UITexture.
#include <vector>

#include <glm/vec4.hpp>

namespace platform {

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height);  // every pixel (0, 0, 0, 0); a negative size counts as 0

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Reads outside the picture give (0, 0, 0, 0); writes there are ignored.
  glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const glm::vec4& color);
  // Marks the pixels as final; drawing reads them from here on.
  void Apply() { ++applied_; }
  int AppliedCount() const { return applied_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<glm::vec4> pixels_;
  int applied_ = 0;
};

}  // namespace platform
