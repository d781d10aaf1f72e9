#pragma once
// Shows its object only on one platform kind, decided before the first frame.
#include <cstdint>

#include "platform/object/Component.h"

class ObjectPlatformActivator : public platform::Component {
 public:
  enum class Platform : int32_t { iOS = 0, Android = 1, Other = 2 };

  Platform platform = Platform::iOS;

  // iOS on iOS, Android on Android, Other everywhere else.
  static Platform RunningPlatform();

 protected:
  void Start() override;
};
