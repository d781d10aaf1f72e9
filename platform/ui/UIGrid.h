#pragma once
// Children in equal cells, row by row (Horizontal) or column by column (Vertical).
#include "platform/ui/UILayout.h"

namespace platform {

class UIGrid : public UILayout {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int maxPerLine = 0;  // 0: one line

  const char* Kind() const override { return "UIGrid"; }

 protected:
  void Place(const std::vector<Transform*>& children) override;
};

}  // namespace platform
