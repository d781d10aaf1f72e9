/*
 * Scans the volume's box each physics step, forbids setup for the build elements found there and
 * takes off those already set down. The flag is written anew each step because the element's own
 * probe writes the same flag.
 */
#include "builder/DontBuildHere.h"

#include "builder/BuildElement.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Physics.h"

void DontBuildHere::FixedUpdate() {
  const auto* box = GetComponent<platform::BoxCollider>();
  if (!box) return;
  const glm::vec3 center = GetTransform().TransformPoint(box->Center());
  for (platform::Collider* inside :
       platform::BoxOverlap::Overlap(center, box->WorldSize() * 0.5f, GetTransform().Rotation())) {
    if (inside == box) continue;
    BuildElement* element = inside->GetComponentInParent<BuildElement>(true);
    if (!element) continue;
    element->isCanSetup = false;
    if (element->state == BuildElement::State::Setuped) element->TakeOffBlock();
  }
}
