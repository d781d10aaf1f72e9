#pragma once
// How wide and tall text is drawn: the font's metrics as cairo gives them for DejaVu Sans
// (its toy text API), at a font size in UI units. Labels size and wrap themselves with it
// and the scene picture draws with the same font, so what is laid out is what is drawn.
// Main thread only.
#include <string_view>

namespace platform {

class TextMetrics {
 public:
  // The advance of the text on one line (no line breaks are interpreted).
  static float Width(std::string_view text, float size, bool bold = false);
  // From one baseline to the next: the font's ascent plus descent.
  static float LineHeight(float size);
  // Above the baseline.
  static float Ascent(float size);

  // cairo and fontconfig keep their font caches for the life of the process; this hands them
  // back at exit, which keeps leak checkers quiet about what is not a leak. Idempotent.
  static void ReleaseFontCachesAtExit();
};

}  // namespace platform
