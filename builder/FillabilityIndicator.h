#pragma once
// The map's triangle budget: the triangles of every mesh under the blocks' and the terrain's
// parents against the limit, shown as a fill gauge. An element that would bring the total to
// the limit is refused.
#include "platform/object/Component.h"

namespace platform {
class UISprite;
}

class FillabilityIndicator : public platform::Component {
 public:
  static inline platform::Ref<FillabilityIndicator> instance;

  platform::Ref<platform::UISprite> FillIndicator;
  int maxCountTriangles = 40000;
  int currentCountTriangles = 0;

  // At the end of the frame: the count and the gauge's fill anew (only while the gauge is active).
  void UpdateIndicator();
  // Counts now.
  void Recount();
  bool isMaxTriangles(const platform::GameObject& object) const;
  // The triangles of the meshes of the object's tree.
  static int Triangles(const platform::GameObject& object);

 protected:
  void Awake() override { instance = platform::Ref<FillabilityIndicator>(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = {};
  }
};
