#pragma once
// The overlap probe of a build element, on its "CrossCollider" child (a box trigger): each
// physics step it looks for colliders inside its box other than its own element's (and for
// no-build volumes), and at the
// next step the element is told whether it fits. The verdict thus always reflects the
// previous physics step.
#include "platform/object/Component.h"

class BuildElement;

class CrossCollider : public platform::Component {
 public:
  // Layers the probe ignores: other probes and the background plane.
  static uint32_t ProbeMask();

  int index = 0;
  bool castCheck = false;
  platform::Ref<platform::GameObject> castCheckCenter;

 protected:
  void Awake() override;
  void OnEnable() override { index = 0; }
  void FixedUpdate() override;

 private:
  // Whether a solid collider other than the element's own, or a no-build volume, lies in the
  // probe's box now.
  bool SomethingInside() const;
  platform::Ref<BuildElement> _elementsController;
};
