#include "platform/ui/UILayoutPass.h"

#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/object/Listed.h"
#include "platform/object/Object.h"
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
  const glm::vec3 a = to.InverseTransformPoint(from.TransformPoint({rect.x, rect.y, 0.0f}));
  const glm::vec3 b = to.InverseTransformPoint(from.TransformPoint({rect.Right(), rect.Top(), 0.0f}));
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

void ApplyAnchor(const UIAnchor& anchor, Transform& object, const UIRoot& root) {
  Transform* parent = object.Parent();
  if (!parent) return;
  const UIWidget* parentWidget = parent->GetGameObject().GetComponent<UIWidget>();
  const UIRect container = anchor.container == UIAnchor::Container::Parent && parentWidget
                               ? parentWidget->LocalRect()
                               : Convert(WindowRect(root), root.GetTransform(), *parent);
  if (anchor.stretchWidth || anchor.stretchHeight) {
    if (UIWidget* widget = object.GetGameObject().GetComponent<UIWidget>()) {
      const int w = anchor.stretchWidth ? static_cast<int>(std::lround(container.width - 2.0f * anchor.stretchMargin.x)) : widget->width;
      const int h = anchor.stretchHeight ? static_cast<int>(std::lround(container.height - 2.0f * anchor.stretchMargin.y)) : widget->height;
      widget->SetSize(std::max(w, 0), std::max(h, 0));
    }
  }
  const glm::vec2 at = container.At(PivotFraction(anchor.side)) + anchor.pixelOffset;
  object.SetLocalPosition({at.x, at.y, object.LocalPosition().z});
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

void LayOut(Transform& transform, const UIRoot& root, bool isRoot) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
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
  if (anchor && anchor->IsActiveAndEnabled()) ApplyAnchor(*anchor, transform, root);
  if (labels) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* component = object.ComponentAt(i);
      if (!(RolesOf(*component) & kLabel)) continue;
      if (auto* label = static_cast<UILabel*>(component); label->IsActive()) label->UpdateLayout();
    }
  }
  for (int i = 0; i < transform.ChildCount(); ++i) LayOut(*transform.GetChild(i), root, false);
  if (layout && layout->IsActive()) layout->Arrange();
}

}  // namespace

void UILayoutPass::Run(UIRoot& root) {
  if (!root.IsActive()) return;
  LayOut(root.GetTransform(), root, true);
}

void UILayoutPass::RunAll() {
  for (UIRoot* root : Listed<UIRoot>::Find(false)) Run(*root);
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
