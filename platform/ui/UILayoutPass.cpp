#include "platform/ui/UILayoutPass.h"

#include <cmath>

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

void LayOut(Transform& transform, const UIRoot& root, bool isRoot) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  if (!isRoot && object.GetComponent<UIRoot>()) return;  // lays out its own tree
  if (const UIAnchor* anchor = object.GetComponent<UIAnchor>(); anchor && anchor->IsActiveAndEnabled())
    ApplyAnchor(*anchor, transform, root);
  for (UILabel* label : object.GetComponents<UILabel>())
    if (label->IsActive()) label->UpdateLayout();
  for (int i = 0; i < transform.ChildCount(); ++i) LayOut(*transform.GetChild(i), root, false);
  if (UILayout* layout = object.GetComponent<UILayout>(); layout && layout->IsActive()) layout->Arrange();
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
