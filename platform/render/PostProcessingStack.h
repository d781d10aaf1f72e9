#pragma once
// A camera's post-processing stack: depth of field and bloom, each with its switch and a
// control flag (whether the stack drives that effect). The component's own enable is the
// camera's post-processing as a whole. UpdateStack() applies changed settings; the count
// says how often that happened.
#include "platform/object/Component.h"

namespace platform {

class PostProcessingStack : public Component {
 public:
  struct DepthOfField {
    bool enabled = false;
    bool controlled = false;
    float focalLength = 50.0f;
    float focusDistance = 10.0f;
  };
  struct Bloom {
    bool enabled = false;
    bool controlled = false;
  };

  DepthOfField depthOfField;
  Bloom bloom;

  void UpdateStack() { ++stackUpdates_; }
  int StackUpdates() const { return stackUpdates_; }

 private:
  int stackUpdates_ = 0;
};

}  // namespace platform
