#pragma once
// The map's special points the match looks up by name. Least form: the capture point is the
// scene object "CapturePoint" of the map file, its circle size its "maxCircleRadius" value.
namespace platform {
class Transform;
}

class PointFinder {
 public:
  PointFinder() = delete;

  static constexpr const char* CapturePointName = "CapturePoint";
  static constexpr float DefaultCircleRadius = 1.6f;

  // The capture point of the active map; null when the map has none.
  static platform::Transform* capturePoint();
  // Its circle radius; the default when the point gives none (or a value that is not above 0).
  static float maxCircleRadius();
};
