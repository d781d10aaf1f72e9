#pragma once
#include "platform/object/Component.h"

namespace platform {

enum class LightShadows { None, Hard, Soft };
enum class LightShadowResolution { FromQualitySettings = -1, Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

class Light : public Component {
 public:
  LightShadows shadows = LightShadows::None;
  LightShadowResolution shadowResolution = LightShadowResolution::FromQualitySettings;
};

}  // namespace platform
