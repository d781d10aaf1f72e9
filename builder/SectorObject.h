#pragma once
// An object streamed in and out with the world's sectors. Least form until the world
// streaming is built: the distance within which it stays visible.
#include "platform/object/Component.h"

class SectorObject : public platform::Component {
 public:
  float distanceVision = 0.0f;
};
