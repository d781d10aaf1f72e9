/*
 * Keeps an object's place in the tree and its local placement, and works out world matrices only
 * when they are read. Setters store local values and call MarkMoved; the world getters go through
 * Refresh, which rebuilds a stale cache after its parent's. A root's move marks only the root, and
 * descendants notice by comparing its stamp with the one they last saw. That needs a correct root_
 * everywhere, so SetParent runs Adopt over the moved subtree.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/object/WorldState.h"

namespace platform {
namespace {

// Keeps a parent flattened to zero on an axis from giving its child an infinite or NaN local
// scale.
float SafeDivide(float a, float b) { return std::abs(b) < 1e-12f ? 0.0f : a / b; }

}  // namespace

Transform::Transform(GameObject& owner) {
  gameObject_ = &owner;
  awoken_ = true;  // takes no calls
}

Transform::~Transform() {
  // Slot 0 stands for none taken; any other goes back for TakeStampSlot to hand out again.
  if (stampSlot_ != 0) StampTable().free.push_back(stampSlot_);
}

// Never destroyed: transforms may outlive every static.
Transform::StampMirror& Transform::StampTable() {
  static auto* table = new StampMirror();
  return *table;
}

void Transform::TakeStampSlot() {
  StampMirror& table = StampTable();
  if (table.free.empty()) {
    stampSlot_ = static_cast<uint32_t>(table.stamps.size());
    table.stamps.push_back(moveStamp_);
  } else {
    stampSlot_ = table.free.back();
    table.free.pop_back();
    // A reused slot still holds its former owner's stamp until this write.
    table.stamps[stampSlot_] = moveStamp_;
  }
}

// ---- hierarchy ----

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so making it its own parent is refused here too.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("\"{}\" cannot become a child of its own descendant \"{}\"", Name(), parent->Name());
    return;
  }
  GameObject& object = GetGameObject();
  // World placement and scene are read before Detach, while the old parent chain still defines
  // them.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  const int sceneHandle = object.GetScene().Handle();

  // Holds the object alive between leaving the old list and entering the new one.
  std::unique_ptr<GameObject> owned = World::Detach(object);
  if (parent) {
    // Taken before the push: with three children already there, the new one gets index 3.
    siblingIndex_ = static_cast<int>(parent->children_.size());
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
    const int parentScene = parent->GetGameObject().GetScene().Handle();
    if (parentScene != sceneHandle) World::SetSceneHandle(object, parentScene);
    ListedTypes::HierarchyMoved();
    World::TreeChanged(object);
  } else {
    World::AttachRoot(std::move(owned), sceneHandle);
  }
  // The new parent's placement applies to all below.
  Adopt(parent_ ? *parent_->root_ : *this);

  // Comes after Adopt, because the setters convert through the new parent. Without
  // worldPositionStays the local values are kept, so the object takes up the same offset under its
  // new parent.
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // World scale 6 under a parent scale of 2 gives local 3. No MarkMoved is needed: SetRotation
    // has just marked this transform and nothing has refreshed it since.
    localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
  }
  // Last, so that whatever activation runs finds the final parent, scene and placement.
  World::RefreshActivation(object);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Warning("Child {} of \"{}\" is out of range (0..{})", index, Name(), ChildCount() - 1);
    return nullptr;
  }
  return &children_[static_cast<size_t>(index)]->GetTransform();
}

// Places before `from` keep their numbers; siblingIndex_ must equal the position in the list, as
// SetSiblingIndex uses it as an offset.
void Transform::Renumber(size_t from) {
  for (size_t i = from; i < children_.size(); ++i) children_[i]->GetTransform().siblingIndex_ = static_cast<int>(i);
}

void Transform::SetSiblingIndex(int index) {
  // A root's siblings are the other roots of its scene.
  auto* siblings = parent_ ? &parent_->children_ : World::RootsOf(GetGameObject().GetScene().Handle());
  if (!siblings || siblings->empty()) return;
  const int last = static_cast<int>(siblings->size()) - 1;
  index = std::clamp(index, 0, last);
  if (index == siblingIndex_) return;
  auto from = siblings->begin() + siblingIndex_;
  auto to = siblings->begin() + index;
  // Both rotations shift the siblings between the two places by one. In A B C D, moving D to 0
  // gives D A B C, and moving B to 3 gives A C D B.
  if (index < siblingIndex_)
    std::rotate(to, from, from + 1);
  else
    std::rotate(from, from + 1, to + 1);
  for (size_t i = 0; i < siblings->size(); ++i) (*siblings)[i]->GetTransform().siblingIndex_ = static_cast<int>(i);
  ListedTypes::HierarchyMoved();
  World::TreeChanged(GetGameObject());
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each path part is matched against direct children only, and the first of several equal names
// wins with no backtracking. An empty path gives null; "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t cut = path.find('/');
    const std::string_view name = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    const Transform* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->Name() == name) {
        next = &child->GetTransform();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

// SetParent takes the child out of children_, so the loop reads the list afresh each time instead
// of iterating over it.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->GetTransform().SetParent(nullptr, true);
}

// ---- placement ----

void Transform::MarkMoved() {
  Restamp();
  // A root's move also shifts watched transforms below it without visiting them, so it is counted
  // on their behalf.
  if (watchers_ != 0 || (!parent_ && treeWatched_)) ++watchedMoveCount_;
  // Below a root, the new stamp is enough: descendants compare it on their next read.
  if (!parent_) {
    dirty_ = true;
    return;
  }
  // Everything below is already stale, and stamped (or its root is) since it was last read.
  if (Stale()) return;
  // Descendants compare only the root's stamp, which a move in mid-tree leaves alone, so they have
  // to be marked one by one.
  dirty_ = true;
  for (auto& child : children_) child->GetTransform().MarkMoved();
}

// Unlike MarkMoved this never stops at a stale transform, because root_ has to change in the whole
// subtree.
void Transform::Adopt(Transform& root) {
  root_ = &root;
  Restamp();
  // The new root may never have been watched, so a watched transform brings the flag and the stamp
  // slot along.
  if (watchers_ != 0) {
    root.treeWatched_ = true;
    if (root.stampSlot_ == 0) root.TakeStampSlot();
    ++watchedMoveCount_;
  }
  dirty_ = true;
  for (auto& child : children_) child->GetTransform().Adopt(root);
}

// Both this transform and its root need a slot, since a root's move renews the root's stamp and
// not this one.
void Transform::Watch() {
  ++watchers_;
  root_->treeWatched_ = true;
  if (stampSlot_ == 0) TakeStampSlot();
  if (root_->stampSlot_ == 0) root_->TakeStampSlot();
}

void Transform::Unwatch() {
  // A surplus call is ignored. The slot and the root's treeWatched_ flag stay as they are.
  if (watchers_ > 0) --watchers_;
}

// Const because only cached values change. The climb through the parents ends at the first one
// that is still current.
void Transform::Refresh() const {
  if (!Stale()) return;
  // The local matrix is the scaled rotation with the position beside it over a last row of
  // (0, 0, 0, 1): it is built as that, and the parent's matrix is multiplied by it without
  // the products with that row's zeros and one, which change no value. A head's bone chain is
  // worked out again like this after every move of its avatar.
  const glm::mat3 rotation = glm::mat3_cast(localRotation_);
  const glm::vec3 x = rotation[0] * localScale_.x;
  const glm::vec3 y = rotation[1] * localScale_.y;
  const glm::vec3 z = rotation[2] * localScale_.z;
  const glm::vec3& at = localPosition_;
  if (parent_) {
    parent_->Refresh();
    const glm::mat4& p = parent_->localToWorld_;
    localToWorld_[0] = p[0] * x.x + p[1] * x.y + p[2] * x.z;
    localToWorld_[1] = p[0] * y.x + p[1] * y.y + p[2] * y.z;
    localToWorld_[2] = p[0] * z.x + p[1] * z.y + p[2] * z.z;
    localToWorld_[3] = p[0] * at.x + p[1] * at.y + p[2] * at.z + p[3];
    // Kept apart from the matrix, which also carries scale; normalizing stops rounding errors from
    // growing down a long chain.
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
  } else {
    localToWorld_ = glm::mat4(glm::vec4(x, 0.0f), glm::vec4(y, 0.0f), glm::vec4(z, 0.0f), glm::vec4(at, 1.0f));
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
  // The root's next move changes its stamp, and the mismatch with this copy is what makes the
  // cache stale.
  rootStampSeen_ = root_->moveStamp_;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  Refresh();
  return localToWorld_;
}

// Inverted anew at each call, so a caller converting many points does better to keep the result.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkMoved();
}

glm::quat Transform::Rotation() const {
  Refresh();
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  const float length = glm::length(rotation);
  // A zero, NaN or infinite quaternion becomes identity, so it cannot spread to everything below.
  localRotation_ = length > 1e-6f && std::isfinite(length) ? rotation / length : glm::quat(1, 0, 0, 0);
  MarkMoved();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkMoved();
}

// Multiplies scales axis by axis and ignores rotations between levels, so it is only approximate
// under a rotated, unevenly scaled parent.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Undoes rotation only, so the length is kept; InverseTransformVector undoes scale as well.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
  // With w = 0 the translation column drops out, where TransformPoint's w = 1 adds it.
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldPosition - Position();
  // A target at the transform's own position gives no direction, so the rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(Quaternions::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.Position(), worldUp); }

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  const glm::quat turn = Quaternions::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  // After a yaw of 90, its own X axis lies along world -Z.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * Rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
  const glm::quat turn = Quaternions::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * Rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat turn = Quaternions::AngleAxis(degrees, axis);
  // Turns the offset from the pivot: about the origin, 90 degrees around Y takes (1, 0, 0) to (0,
  // 0, -1). The next line turns the object by the same amount, so it keeps its side to the pivot.
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

}  // namespace platform
