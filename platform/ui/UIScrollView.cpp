/*
 * Turns press and drag messages into a content offset. The positions UILayoutPass returns for
 * objects below the view already include that offset, so centring and paging work with the
 * difference from where things show now. A release either starts a glide, which Update carries on
 * frame by frame, or reports rest at once.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "platform/object/Ref.h"
#include "platform/time/Time.h"
#include "platform/ui/UILayoutPass.h"
#include "platform/ui/UIWidget.h"

namespace platform {
namespace {

// The glide ends once it is this close (UI units) to its target.
constexpr float kRestDistance = 0.5f;

}  // namespace

void UIScrollView::Awake() {
  // A disabled view answers neither (its OnDisable already let go of the finger).
  RegisterMessage("OnPress", [this](const std::any& argument) {
    if (const bool* pressed = std::any_cast<bool>(&argument); pressed && IsActive()) OnPress(*pressed);
  });
  RegisterMessage("OnDrag", [this](const std::any& argument) {
    // A drag counts only between a press and its release.
    if (const glm::vec2* delta = std::any_cast<glm::vec2>(&argument); delta && dragging_ && IsActive()) MoveRelative(*delta);
  });
}

// Page distances go through this too, so pages are compared only along axes that can scroll.
glm::vec2 UIScrollView::Allowed(glm::vec2 delta) const {
  if (movement == Movement::Horizontal) delta.y = 0.0f;
  if (movement == Movement::Vertical) delta.x = 0.0f;
  return delta;
}

void UIScrollView::MoveRelative(glm::vec2 delta) {
  // A NaN added to the offset would stay in it through all later moves.
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  offset_ += Allowed(delta);
}

void UIScrollView::CenterOn(const Transform& child) {
  // With the centre at 100 and the child showing at 340, the content moves by -240.
  MoveRelative(Centre() - UILayoutPass::PointInRoot(child));
}

glm::vec2 UIScrollView::Centre() const {
  const UIWidget* area = GetComponent<UIWidget>();
  return area ? UILayoutPass::RectInRoot(*area).At(glm::vec2(0.5f)) : UILayoutPass::PointInRoot(GetTransform());
}

bool UIScrollView::NearestPageTarget(glm::vec2& target) const {
  const glm::vec2 centre = Centre();
  float best = std::numeric_limits<float>::infinity();
  const Transform& content = GetTransform();
  for (int i = 0; i < content.ChildCount(); ++i) {
    const Transform& page = *content.GetChild(i);
    if (!page.GetGameObject().ActiveInHierarchy()) continue;
    const glm::vec2 way = Allowed(centre - UILayoutPass::PointInRoot(page));
    const float distance = std::hypot(way.x, way.y);
    // The first of two equally near pages wins.
    if (distance >= best) continue;
    best = distance;
    // The way starts from the current offset: at -200, a page 50 to the right of the centre gives
    // -250.
    target = offset_ + way;
  }
  return std::isfinite(best);
}

void UIScrollView::OnPress(bool pressed) {
  if (pressed) {
    if (dragging_) return;
    dragging_ = true;
    settling_ = false;
    RunCallbacks(onDragStarted);
    return;
  }
  if (!dragging_) return;
  dragging_ = false;
  // A callback may destroy this view, so no member is touched afterwards until the reference is
  // checked.
  Ref<UIScrollView> alive(this);
  RunCallbacks(onDragFinished);
  if (!alive) return;
  settling_ = centerOnChild && NearestPageTarget(target_);
  if (!settling_) RunCallbacks(onStoppedMoving);
}

void UIScrollView::Update() {
  if (!settling_) return;
  const glm::vec2 way = target_ - offset_;
  if (std::hypot(way.x, way.y) <= kRestDistance) {
    offset_ = target_;
    // Cleared before the callbacks, so they see IsMoving() as false.
    settling_ = false;
    RunCallbacks(onStoppedMoving);
    return;
  }
  // Strength 8 and a 0.02 s frame cover 16% of the way left; the cap at 1 keeps a long frame from
  // overshooting.
  offset_ += way * std::min(1.0f, settleStrength * Time::UnscaledDeltaTime());
}

// A hidden view lets go of the finger and rests where it is.
void UIScrollView::OnDisable() {
  if (!dragging_ && !settling_) return;
  dragging_ = false;
  settling_ = false;
  RunCallbacks(onStoppedMoving);
}

}  // namespace platform
