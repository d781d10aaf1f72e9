#include "platform/ui/UILabel.h"

#include "platform/ui/UIDump.h"

namespace platform {

std::string UILabel::PlainText() const { return supportEncoding ? LabelMarkup::Strip(text_) : text_; }

std::vector<MarkupRun> UILabel::Runs() const {
  if (!supportEncoding) return {MarkupRun{text_, color}};
  auto runs = LabelMarkup::Parse(text_);
  for (auto& run : runs) run.color *= color;
  return runs;
}

std::string UILabel::DumpValue() const { return UIDump::Quote(PlainText()); }

}  // namespace platform
