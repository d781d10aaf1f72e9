#pragma once
// A text widget. Its text may carry colour and style markup (LabelMarkup); the plain text
// is what a player reads. The layout pass measures it (UpdateLayout) and, as its overflow
// says, sizes the widget to the text, wraps the text to the widget's width, drops the lines
// that do not fit, or shrinks the font until the text fits.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/LabelMarkup.h"
#include "platform/ui/TextWrap.h"
#include "platform/ui/UIWidget.h"

namespace platform {

class UILabel : public UIWidget {
 public:
  enum class Overflow {
    ShrinkContent,  // wrapped to the width; the font shrinks (down to minFontSize) until it fits the height
    ClampContent,   // wrapped to the width; lines below the height are not shown
    ResizeFreely,   // one line per line break; the widget takes the text's size
    ResizeHeight,   // wrapped to the width; the widget takes the text's height
  };

  int fontSize = 16;
  int minFontSize = 8;
  int maxLineCount = 0;  // 0: no limit
  int spacingY = 0;
  bool supportEncoding = true;  // false: markup is shown as written
  Overflow overflow = Overflow::ResizeFreely;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  std::string PlainText() const;
  // Runs tinted by the label's colour.
  std::vector<MarkupRun> Runs() const;

  // Measures the text again when the text or what it is fitted to has changed.
  void UpdateLayout();
  // As last laid out: the lines (markup colours, not yet tinted), the size they are drawn
  // at, the distance between baselines, and the box of the text in the object's space.
  const std::vector<TextLine>& Lines() const { return lines_; }
  float DrawnFontSize() const { return drawnSize_; }
  float LineHeight() const { return lineHeight_; }
  UIRect TextRect() const;

  const char* Kind() const override { return "UILabel"; }
  std::string DumpValue() const override;

 private:
  // The text by its number of changes, not by a copy: a frame's check then reads only the
  // label itself, not the text's storage.
  using LayoutKey = std::tuple<uint64_t, int, int, int, int, int, int, int, bool>;
  LayoutKey Key() const;

  // What a frame's check reads comes first, next to the settings above it.
  uint64_t textChanges_ = 0;
  bool laidOut_ = false;
  LayoutKey laidOutFor_;
  std::string text_;
  std::vector<TextLine> lines_;
  float drawnSize_ = 0.0f;
  float lineHeight_ = 0.0f;
};

}  // namespace platform
