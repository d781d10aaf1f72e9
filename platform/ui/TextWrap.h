#pragma once
// Cuts marked-up text into lines no wider than a width, at spaces where it can and inside a
// word only when the word alone is wider; line breaks in the text always cut. Widths come
// from TextMetrics at the given font size.
#include <vector>

#include "platform/ui/LabelMarkup.h"

namespace platform {

struct TextLine {
  std::vector<MarkupRun> runs;
  float width = 0.0f;
};

class TextWrap {
 public:
  // maxWidth 0 or less: no limit. Empty text gives no lines.
  static std::vector<TextLine> Lines(const std::vector<MarkupRun>& runs, float size, float maxWidth);
};

}  // namespace platform
