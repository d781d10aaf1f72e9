#pragma once
// A text widget. Its text may carry colour and style markup (LabelMarkup); the plain text
// is what a player reads.
#include <string>
#include <vector>

#include "platform/ui/LabelMarkup.h"
#include "platform/ui/UIWidget.h"

namespace platform {

class UILabel : public UIWidget {
 public:
  int fontSize = 16;
  int maxLineCount = 0;  // 0: no limit
  int spacingY = 0;
  bool supportEncoding = true;  // false: markup is shown as written

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  std::string PlainText() const;
  // Runs tinted by the label's colour.
  std::vector<MarkupRun> Runs() const;

  const char* Kind() const override { return "UILabel"; }
  std::string DumpValue() const override;

 private:
  std::string text_;
};

}  // namespace platform
