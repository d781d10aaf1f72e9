#pragma once
// A cairo image surface and its drawing context, owned together, with the few drawing
// calls the scene picture needs (colours as 0..1 RGBA, text in DejaVu Sans).
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class PictureCanvas {
 public:
  PictureCanvas(int width, int height);
  ~PictureCanvas();
  PictureCanvas(const PictureCanvas&) = delete;
  PictureCanvas& operator=(const PictureCanvas&) = delete;

  bool Ok() const;
  cairo_t* Context() const { return cr_; }

  void SetColour(const glm::vec4& rgba);
  void FillRect(double x, double y, double w, double h, const glm::vec4& rgba);
  void StrokeRect(double x, double y, double w, double h, const glm::vec4& rgba, double lineWidth = 1.0);
  // Text with its top-left at (x, y); returns its width.
  double Text(double x, double y, std::string_view text, double size, const glm::vec4& rgba, bool bold = false);
  double TextWidth(std::string_view text, double size, bool bold = false);
  // False with the reason logged.
  bool WritePng(const std::string& path);
  // The pixels as drawn so far, straight (not premultiplied) RGBA in 0..1, row by row from
  // the top left; empty when the canvas is not usable.
  std::vector<glm::vec4> Pixels() const;
  int Width() const;
  int Height() const;

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace platform
