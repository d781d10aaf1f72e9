#include "platform/ui/UILayoutPass.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object/Listed.h"
#include "platform/object/Object.h"
#include "platform/object/StructureGeneration.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace platform {
namespace {

UIRect WindowRect(const UIRoot& root) {
  const glm::vec2 size = root.WindowSize();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

// A rectangle of one object's space in the space of another, by its corners.
UIRect Convert(const UIRect& rect, const Transform& from, const Transform& to) {
  const glm::mat4& fromWorld = from.LocalToWorldMatrix();
  const glm::mat4 toLocal = to.WorldToLocalMatrix();  // one inverse for both corners
  auto corner = [&](float x, float y) {
    return glm::vec3(toLocal * glm::vec4(glm::vec3(fromWorld * glm::vec4(x, y, 0.0f, 1.0f)), 1.0f));
  };
  const glm::vec3 a = corner(rect.x, rect.y);
  const glm::vec3 b = corner(rect.Right(), rect.Top());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The scroll offsets of the scroll views strictly above `transform`, up to the root.
glm::vec2 ScrollOffset(const Transform& transform, const Transform& root) {
  glm::vec2 offset(0.0f);
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
    if (const UIScrollView* view = t->GetGameObject().GetComponent<UIScrollView>(); view && view->IsActive())
      offset += view->ContentOffset();
    if (t == &root) break;
  }
  return offset;
}

UIRect InRoot(const UIRect& local, const Transform& object, const Transform& root) {
  return Convert(local, object, root).Moved(ScrollOffset(object, root));
}

// `widget` is the object's first widget and `parentWidget` its parent's (either may be null).
void ApplyAnchor(const UIAnchor& anchor, Transform& object, UIWidget* widget, const UIWidget* parentWidget, const UIRoot& root) {
  Transform* parent = object.Parent();
  if (!parent) return;
  const UIRect container = anchor.container == UIAnchor::Container::Parent && parentWidget
                               ? parentWidget->LocalRect()
                               : Convert(WindowRect(root), root.GetTransform(), *parent);
  if ((anchor.stretchWidth || anchor.stretchHeight) && widget) {
    const int w = anchor.stretchWidth ? static_cast<int>(std::lround(container.width - 2.0f * anchor.stretchMargin.x)) : widget->width;
    const int h = anchor.stretchHeight ? static_cast<int>(std::lround(container.height - 2.0f * anchor.stretchMargin.y)) : widget->height;
    widget->SetSize(std::max(w, 0), std::max(h, 0));
  }
  const glm::vec2 at = container.At(PivotFraction(anchor.side)) + anchor.pixelOffset;
  UILayoutPass::PlaceAt(object, {at.x, at.y, object.LocalPosition().z});
}

// What the pass looks for among an object's components, known once per component type: a
// dynamic cast of every component of every UI object each frame was most of the pass.
enum Role : uint8_t { kRoot = 1, kAnchor = 2, kLabel = 4, kLayout = 8 };

uint8_t RolesOf(const Component& component) {
  static std::unordered_map<const std::type_info*, uint8_t> known;
  const std::type_info* type = &typeid(component);
  auto it = known.find(type);
  if (it != known.end()) return it->second;
  uint8_t roles = 0;
  if (dynamic_cast<const UIRoot*>(&component)) roles |= kRoot;
  if (dynamic_cast<const UIAnchor*>(&component)) roles |= kAnchor;
  if (dynamic_cast<const UILabel*>(&component)) roles |= kLabel;
  if (dynamic_cast<const UILayout*>(&component)) roles |= kLayout;
  known.emplace(type, roles);
  return roles;
}

// A root's pass as a list of steps in the order the top-down walk takes them (an object's
// anchor, its labels, its children, then its grid or table), taken once per change of the
// tree's make-up: a frame's pass then costs the objects that lay out, not a walk over every
// object and component below the root. Activity and enabled states are read at each step.
// The plan holds while the root's tree keeps its make-up (TreeGeneration): what is made or
// destroyed elsewhere (a bullet, an effect) leaves the HUD's plan alone.
struct Step {
  enum Kind : uint8_t { kPlace, kMeasure, kArrange };
  Kind kind;
  GameObject* object;
  Component* part;
  // For kPlace: the object's widget and its parent's, which the anchor sizes and reads.
  UIWidget* widget = nullptr;
  const UIWidget* parentWidget = nullptr;
};

struct Plan {
  uint64_t treeGeneration = 0;
  std::vector<Step> steps;
};

void Collect(Transform& transform, bool isRoot, std::vector<Step>& steps) {
  GameObject& object = transform.GetGameObject();
  // The first anchor and the first layout count, as GetComponent would find them.
  UIAnchor* anchor = nullptr;
  UILayout* layout = nullptr;
  bool labels = false;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.ComponentAt(i);
    const uint8_t roles = RolesOf(*component);
    if ((roles & kRoot) && !isRoot) return;  // lays out its own tree
    if ((roles & kAnchor) && !anchor) anchor = static_cast<UIAnchor*>(component);
    if ((roles & kLayout) && !layout) layout = static_cast<UILayout*>(component);
    labels = labels || (roles & kLabel);
  }
  if (anchor) {
    const Transform* parent = transform.Parent();
    steps.push_back({Step::kPlace, &object, anchor, object.GetComponent<UIWidget>(),
                     parent ? parent->GetGameObject().GetComponent<UIWidget>() : nullptr});
  }
  if (labels) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* component = object.ComponentAt(i);
      if (RolesOf(*component) & kLabel) steps.push_back({Step::kMeasure, &object, component});
    }
  }
  for (int i = 0; i < transform.ChildCount(); ++i) Collect(*transform.GetChild(i), false, steps);
  if (layout) steps.push_back({Step::kArrange, &object, layout});
}

void DropPlansOfFreedRoots(std::unordered_map<const UIRoot*, Plan>& plans) {
  std::unordered_set<const UIRoot*> live;
  for (const UIRoot* root : Listed<UIRoot>::Find(true)) live.insert(root);
  std::erase_if(plans, [&live](const auto& entry) { return !live.contains(entry.first); });
}

// By root. A freed root's entry is never used: a root made later at the same address sits in
// a tree whose count is newer than any the entry was taken at. Such entries are dropped
// whenever a plan is taken.
uint64_t plansTaken = 0;

const Plan& PlanOf(UIRoot& root) {
  static std::unordered_map<const UIRoot*, Plan> plans;
  const uint64_t generation = TreeGeneration(root.GetGameObject());
  auto [it, made] = plans.try_emplace(&root);
  Plan& plan = it->second;
  if (!made && plan.treeGeneration == generation) return plan;
  DropPlansOfFreedRoots(plans);
  plan.treeGeneration = generation;
  plan.steps.clear();
  Collect(root.GetTransform(), true, plan.steps);
  ++plansTaken;
  return plan;
}

void Execute(const Plan& plan, const UIRoot& root) {
  for (const Step& step : plan.steps) {
    // Inactive in the hierarchy exactly when the walk would not have reached it. The part is
    // on that object, so its own flag is all that is left to read (not its object again).
    if (!step.object->ActiveInHierarchy() || !step.part->Enabled()) continue;
    switch (step.kind) {
      case Step::kPlace:
        ApplyAnchor(*static_cast<UIAnchor*>(step.part), step.object->GetTransform(), step.widget, step.parentWidget, root);
        break;
      case Step::kMeasure:
        static_cast<UILabel*>(step.part)->UpdateLayout();
        break;
      case Step::kArrange:
        static_cast<UILayout*>(step.part)->Arrange();
        break;
    }
  }
}

}  // namespace

void UILayoutPass::Run(UIRoot& root) {
  if (!root.IsActive()) return;
  // The steps neither add nor destroy components nor move objects in the hierarchy, so the
  // plan holds for the whole pass.
  Execute(PlanOf(root), root);
}

void UILayoutPass::RunAll() {
  for (UIRoot* root : Listed<UIRoot>::Find(false)) Run(*root);
}

uint64_t UILayoutPass::PlansTaken() { return plansTaken; }

void UILayoutPass::PlaceAt(Transform& object, const glm::vec3& localPosition) {
  // By bits: -0 after +0 is a change; a NaN is set again each time, as before.
  if (std::memcmp(&object.LocalPosition(), &localPosition, sizeof(glm::vec3)) == 0) return;
  object.SetLocalPosition(localPosition);
}

const UIRoot* UILayoutPass::RootOf(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->Parent())
    if (const UIRoot* root = t->GetGameObject().GetComponent<UIRoot>()) return root;
  return nullptr;
}

UIRect UILayoutPass::RectInRoot(const UIWidget& widget) {
  const UIRoot* root = RootOf(widget.GetTransform());
  if (!root) return widget.LocalRect().Moved(glm::vec2(widget.GetTransform().Position()));
  return InRoot(widget.LocalRect(), widget.GetTransform(), root->GetTransform());
}

glm::vec2 UILayoutPass::PointInRoot(const Transform& transform) {
  const UIRoot* root = RootOf(transform);
  if (!root) return glm::vec2(transform.Position());
  const Transform& rootTransform = root->GetTransform();
  return glm::vec2(rootTransform.InverseTransformPoint(transform.Position())) + ScrollOffset(transform, rootTransform);
}

UIRect UILayoutPass::TextRectInRoot(const UILabel& label) {
  const UIRoot* root = RootOf(label.GetTransform());
  if (!root) return label.TextRect().Moved(glm::vec2(label.GetTransform().Position()));
  return InRoot(label.TextRect(), label.GetTransform(), root->GetTransform());
}

std::optional<UIRect> UILayoutPass::ClipInRoot(const UIWidget& widget) {
  const UIRoot* root = RootOf(widget.GetTransform());
  if (!root) return std::nullopt;
  const Transform& rootTransform = root->GetTransform();
  std::optional<UIRect> clip;
  for (const Transform* t = &widget.GetTransform(); t; t = t->Parent()) {
    const GameObject& holder = t->GetGameObject();
    std::optional<UIRect> local;
    const UIPanel* panel = holder.GetComponent<UIPanel>();
    if (panel && panel->IsActive() && panel->clipping == UIPanel::Clipping::Clip) {
      const UIWidget* area = holder.GetComponent<UIWidget>();
      const bool empty = panel->clipRegion.width <= 0.0f || panel->clipRegion.height <= 0.0f;
      local = empty && area ? area->LocalRect() : panel->clipRegion;
    } else if (const UIScrollView* view = holder.GetComponent<UIScrollView>(); view && view->IsActive() && t != &widget.GetTransform()) {
      if (const UIWidget* area = holder.GetComponent<UIWidget>()) local = area->LocalRect();
    }
    if (local) {
      const UIRect region = InRoot(*local, *t, rootTransform);
      clip = clip ? clip->Intersection(region) : region;
    }
    if (t == &rootTransform) break;
  }
  return clip;
}

bool UILayoutPass::IsVisible(const UIWidget& widget) {
  if (!widget.IsActive()) return false;
  const std::optional<UIRect> clip = ClipInRoot(widget);
  return !clip || clip->Overlaps(RectInRoot(widget));
}

}  // namespace platform
