/*
 * Every physics step passes on the result stored by the step before and then probes afresh, with
 * index carrying the result between the two. The probe collects what overlaps the child's box,
 * drops the element's own tree and plain triggers, and reports whether something is left. An
 * optional second test at one point can also refuse the place.
 */
#include "builder/CrossCollider.h"

#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "builder/DontBuildHere.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Physics.h"

// Lists the layers to skip and inverts the bits, so a layer added later is probed without a change
// here.
uint32_t CrossCollider::ProbeMask() {
  return ~((1u << BuildElement::kProbeLayer) | (1u << BuildElementsController::kBackgroundLayer) |
           (1u << platform::Physics::kIgnoreRaycastLayer));
}

void CrossCollider::Awake() { _elementsController = GetComponentInParent<BuildElement>(true); }

bool CrossCollider::SomethingInside() const {
  const auto* box = GetComponent<platform::BoxCollider>();
  if (!box) return false;
  // Without a parent element only the probe's own subtree is left out.
  const platform::Transform* own = _elementsController ? &_elementsController->GetTransform() : &GetTransform();
  const glm::vec3 center = GetTransform().TransformPoint(box->Center());
  const glm::vec3 half = box->WorldSize() * 0.5f;
  // The query has to return triggers, because a no-build volume is one; the loop sorts out the
  // rest.
  for (platform::Collider* other : platform::BoxOverlap::Overlap(center, half, GetTransform().Rotation(), ProbeMask(),
                                                                 platform::QueryTriggerInteraction::Collide)) {
    if (other->GetTransform().IsChildOf(*own)) continue;
    // Triggers count only as no-build volumes. The volume's own step may run before this
    // probe's and be overwritten by it, so the probe reads the volume itself.
    if (!other->IsTrigger() || other->GetComponent<DontBuildHere>()) return true;
  }
  return false;
}

void CrossCollider::FixedUpdate() {
  BuildElement* element = _elementsController.Get();
  if (element) {
    bool fits = index <= 0;
    // A box of 1 cm half extents stands in for a point test, against solid colliders of the
    // default layer alone.
    if (fits && castCheck && castCheckCenter) {
      fits = !platform::BoxOverlap::Check(castCheckCenter->GetTransform().Position(), glm::vec3(0.01f),
                                          glm::quat(1, 0, 0, 0), 1u << BuildElement::kDefaultLayer,
                                          platform::QueryTriggerInteraction::Ignore);
    }
    element->isCanSetup = fits;
  }
  index = SomethingInside() ? 1 : 0;
}
