/*
 * Fits a label's text to its widget and caches the result. SetText only stores the text and counts
 * the change; UpdateLayout compares Key() with the key of the last layout and, when they differ,
 * wraps, shrinks, cuts and resizes. Lines, sizes and TextRect are therefore as old as the last
 * UpdateLayout.
 */
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIDump.h"

namespace platform {

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Key() sees new text only through this count, so any other write to text_ must raise it too.
  ++textChanges_;
}

std::string UILabel::PlainText() const { return supportEncoding ? LabelMarkup::Strip(text_) : text_; }

std::vector<MarkupRun> UILabel::Runs() const {
  if (!supportEncoding) return {MarkupRun{text_, color}};
  auto runs = LabelMarkup::Parse(text_);
  for (auto& run : runs) run.color *= color;
  return runs;
}

UILabel::LayoutKey UILabel::Key() const {
  // A label that sizes itself depends on neither of its sides; a wrapped one on its width,
  // and one that clamps or shrinks on its height too.
  const bool wraps = overflow != Overflow::ResizeFreely;
  const bool fitsHeight = overflow == Overflow::ClampContent || overflow == Overflow::ShrinkContent;
  return {textChanges_,    fontSize,     minFontSize, maxLineCount, spacingY, static_cast<int>(overflow),
          wraps ? width : -1, fitsHeight ? height : -1, supportEncoding};
}

void UILabel::UpdateLayout() {
  if (laidOut_ && Key() == laidOutFor_) return;
  // Parsed without the label's tint, which is why color can stay out of Key().
  const std::vector<MarkupRun> runs = supportEncoding ? LabelMarkup::Parse(text_) : std::vector<MarkupRun>{{text_}};
  const bool wraps = overflow != Overflow::ResizeFreely;
  const float wrapWidth = wraps ? static_cast<float>(std::max(width, 1)) : 0.0f;
  // A minFontSize above fontSize is pulled down to it, so such a label never shrinks.
  const int smallest = std::clamp(minFontSize, 1, std::max(fontSize, 1));
  float size = static_cast<float>(std::max(fontSize, 1));
  std::vector<TextLine> lines;
  for (;;) {
    lines = TextWrap::Lines(runs, size, wrapWidth);
    lineHeight_ = TextMetrics::LineHeight(size) + static_cast<float>(spacingY);
    const bool tooManyLines = maxLineCount > 0 && static_cast<int>(lines.size()) > maxLineCount;
    // The last line has no spacing below it, hence one spacingY less.
    const bool tooTall = static_cast<float>(lines.size()) * lineHeight_ - static_cast<float>(spacingY) > static_cast<float>(height);
    if (overflow == Overflow::ShrinkContent && (tooManyLines || tooTall) && size > static_cast<float>(smallest)) {
      size -= 1.0f;
      continue;
    }
    break;
  }
  // Shrunk text still too tall at the smallest size keeps its lines; only maxLineCount cuts them.
  size_t keep = lines.size();
  if (maxLineCount > 0) keep = std::min(keep, static_cast<size_t>(maxLineCount));
  if (overflow == Overflow::ClampContent && lineHeight_ > 0.0f) {
    // The height test solved for the line count: height 60, spacingY 4 and lineHeight_ 20 give 64
    // / 20, so 3 lines, which take 56.
    const float fitting = std::floor((static_cast<float>(height) + static_cast<float>(spacingY)) / lineHeight_);
    keep = std::min(keep, static_cast<size_t>(std::max(fitting, 0.0f)));
  }
  lines.resize(keep);
  lines_ = std::move(lines);
  drawnSize_ = size;

  float widest = 0.0f;
  for (const TextLine& line : lines_) widest = std::max(widest, line.width);
  // Without lines the widget still takes one line's height, though TextRect reports a height of
  // zero.
  const float tall = std::max<float>(1.0f, static_cast<float>(lines_.size())) * lineHeight_ - static_cast<float>(spacingY);
  if (overflow == Overflow::ResizeFreely) width = static_cast<int>(std::ceil(widest));
  if (overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight) height = static_cast<int>(std::ceil(tall));
  laidOut_ = true;
  laidOutFor_ = Key();  // after the resize, so that a size it set itself does not measure again
}

UIRect UILabel::TextRect() const {
  const UIRect box = LocalRect();
  float widest = 0.0f;
  for (const TextLine& line : lines_) widest = std::max(widest, line.width);
  const float tall = lines_.empty() ? 0.0f : static_cast<float>(lines_.size()) * lineHeight_ - static_cast<float>(spacingY);
  const glm::vec2 align = PivotFraction(pivot);
  // The free space is shared out by the pivot: a box 100 wide, text 60 wide and align.x 0.5 shift
  // the text by 20.
  return {box.x + (box.width - widest) * align.x, box.y + (box.height - tall) * align.y, widest, tall};
}

std::string UILabel::DumpValue() const { return UIDump::Quote(PlainText()); }

}  // namespace platform
