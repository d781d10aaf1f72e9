#pragma once
// Magnet snapping. A block carries groups of binding points (Bindings); while the block is
// moved its groups are compared with every registered group of the same kind and point count,
// and the block is pulled onto the nearest group that a pure translation brings onto one of
// its own, when the place is free (in a match the place is not tested). The registry is
// BuildElementsController::listBindings; a group whose element is gone is dropped from it.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

class BuildElement;
class BindingsOnElement;

class Bindings {
 public:
  int index = 0;
  std::vector<platform::Ref<platform::GameObject>> points;
  // The component that registered the group; empty once it is destroyed.
  platform::Ref<BindingsOnElement> owner;
  bool Alive() const { return owner && !points.empty() && points.front(); }
};

class BindingsOnElement : public platform::Component {
 public:
  enum class State { MapBuilder = 0, BuildInGame = 1 };

  std::vector<Bindings> myBindings;
  State state = State::MapBuilder;
  float maxDistance = 1.0f;
  platform::Ref<BuildElement> buildElement;

  void FindingNearBindings();
  bool CheckAccess(const glm::vec3& offset) const;
  void LinkToBinding(const glm::vec3& offset);

  // The distance of two points taken to 3 decimals, halves to the even digit.
  static float RoundedDistance(const glm::vec3& a, const glm::vec3& b);
  // The per-point distance when the groups match (every distance equal and within the limit).
  static bool Match(const Bindings& own, const Bindings& other, float maxDistance, float* firstDistance);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

class MagneteButton : public platform::Component {
 public:
  static inline bool MagneteActive = true;
  platform::Ref<platform::GameObject> diactivate;

  void OnClick();
  void SetState(bool active);

 protected:
  void Awake() override;
  void OnEnable() override { SetState(MagneteActive); }
};
