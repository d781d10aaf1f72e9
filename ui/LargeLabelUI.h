#pragma once
// A long text shown as one label per line in a table inside a scroll view (a single label
// would be too large to draw). Built once, when it starts.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
class UIScrollView;
class UITable;
}  // namespace platform

class LargeLabelUI : public platform::Component {
 public:
  platform::Ref<platform::UITable> table;
  platform::Ref<platform::UIScrollView> scrollView;
  platform::Ref<platform::UILabel> label;  // the template line
  std::string text;

 protected:
  void Start() override;
};
