/*
 * Keeps the binding groups of enabled components in one shared list and, on request, shifts a
 * component so that its closest matching group meets a foreign one. FindingNearBindings drops dead
 * groups, compares through Match, asks CheckAccess about the target place and hands the offset to
 * LinkToBinding. The list holds raw pointers into myBindings, so that vector must not grow or be
 * reassigned between OnEnable and OnDestroy. One static flag, flipped by the button, switches the
 * search for all components.
 */
#include "builder/BindingsOnElement.h"

#include <algorithm>

#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "core/PropManager.h"
#include "platform/data/Rounding.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Localization.h"

namespace {

// Start value of the search: only a distance below it can become the best match.
constexpr float kNoMatch = 999.0f;

// The registry without the groups of destroyed elements, so that the search does not walk
// them again every frame.
void DropDeadBindings() {
  std::erase_if(BuildElementsController::listBindings, [](const Bindings* group) { return !group || !group->Alive(); });
}

}  // namespace

void BindingsOnElement::OnEnable() {
  // A component can be enabled more than once; without the flag its groups would be listed again
  // each time.
  if (registered_) return;
  registered_ = true;
  for (Bindings& group : myBindings) {
    group.owner = platform::Ref<BindingsOnElement>(this);
    BuildElementsController::listBindings.push_back(&group);
  }
}

void BindingsOnElement::OnDestroy() {
  // Groups are recognised by address: a pointer is this component's own when it lies within the
  // storage of myBindings.
  std::erase_if(BuildElementsController::listBindings,
                [this](const Bindings* group) { return group >= myBindings.data() && group < myBindings.data() + myBindings.size(); });
}

float BindingsOnElement::RoundedDistance(const glm::vec3& a, const glm::vec3& b) {
  return platform::Rounding::Round(glm::length(a - b), 3);
}

bool BindingsOnElement::Match(const Bindings& own, const Bindings& other, float maxDistance, float* firstDistance) {
  if (own.index != other.index || own.points.size() != other.points.size() || own.points.empty()) return false;
  float previous = 0.0f;
  for (size_t j = 0; j < own.points.size(); ++j) {
    if (!own.points[j] || !other.points[j]) return false;
    const float d =
        RoundedDistance(other.points[j]->GetTransform().Position(), own.points[j]->GetTransform().Position());
    // Each distance must equal the one before, so all equal the first. With a limit of 1,
    // distances 0.4 and 0.4 match, 0.4 and 0.401 do not.
    if (d > maxDistance || (j > 0 && d != previous)) return false;
    if (j == 0 && firstDistance) *firstDistance = d;
    previous = d;
  }
  return true;
}

void BindingsOnElement::FindingNearBindings() {
  if (!MagneteButton::MagneteActive) return;
  DropDeadBindings();
  float best = kNoMatch;
  const Bindings* bestOwn = nullptr;
  const Bindings* bestOther = nullptr;
  for (const Bindings& own : myBindings) {
    for (const Bindings* other : BuildElementsController::listBindings) {
      // Without this a block could snap to another of its own groups, which moves along with it.
      if (other == &own || other->owner.Get() == this) continue;
      float d = 0.0f;
      // The comparison is strict, so of several equally near groups the first one found stays.
      if (!Match(own, *other, maxDistance, &d) || !(d < best)) continue;
      best = d;
      bestOwn = &own;
      bestOther = other;
    }
  }
  if (!bestOwn) return;
  const glm::vec3 offset =
      bestOther->points.front()->GetTransform().Position() - bestOwn->points.front()->GetTransform().Position();
  if (CheckAccess(offset)) LinkToBinding(offset);
}

bool BindingsOnElement::CheckAccess(const glm::vec3& offset) const {
  if (state == State::BuildInGame) return true;
  const BuildElement* element = buildElement.Get();
  if (!element) return false;
  const glm::vec3 p = element->GetTransform().Position();
  const glm::vec3& plus = element->centerOffsetPlus;
  const glm::vec3& minus = element->centerOffsetMinus;
  // The box is centred between the vertical extents: plus.y 1 and minus.y 0 put it 0.5 above the
  // shifted pivot.
  const glm::vec3 center(p.x + offset.x, p.y + offset.y + (plus.y - minus.y) * 0.5f, p.z + offset.z);
  // The sides are drawn in by 0.25 so that blocks standing next to the place do not count as
  // overlap: 0.49 becomes 0.24. The lower bound keeps the box from vanishing for thin blocks.
  const glm::vec3 half(std::clamp(minus.x - 0.25f, 0.1f, 999.0f), std::max(minus.y, 0.0f),
                       std::clamp(minus.z - 0.25f, 0.1f, 999.0f));
  return !platform::BoxOverlap::Check(center, half, glm::quat(1, 0, 0, 0), 1u << BuildElement::kDefaultLayer,
                                      platform::QueryTriggerInteraction::Ignore);
}

void BindingsOnElement::LinkToBinding(const glm::vec3& offset) {
  GetTransform().SetPosition(GetTransform().Position() + offset);
}

void MagneteButton::Awake() {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

void MagneteButton::SetState(bool active) {
  if (diactivate) diactivate->SetActive(!active);
}

void MagneteButton::OnClick() {
  MagneteActive = !MagneteActive;
  SetState(MagneteActive);
  PropManager::SendGlobalMessage(platform::Localization::Get(MagneteActive ? "0882" : "0881"), 1.5f);
}
