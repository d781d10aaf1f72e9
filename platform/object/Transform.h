#pragma once
// Placement of a GameObject and its place in the hierarchy. Every object has exactly one,
// made with it. A transform owns its children (in sibling order); a root object is owned by
// its scene. World matrices are cached and recomputed only when an ancestor moved.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Quaternions.h"

namespace platform {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  explicit Transform(GameObject& owner);
  ~Transform() override;

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  // worldPositionStays keeps world placement (position, rotation, approximate scale);
  // otherwise the local values are kept. A parent inside this subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Null (with a warning) outside 0..ChildCount()-1.
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const { return siblingIndex_; }
  void SetSiblingIndex(int index);  // clamped into range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names "a/b/c" below this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  void DetachChildren();

  // Placement.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const { return Quaternions::ToEuler(Rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Quaternions::Euler(degrees)); }
  glm::vec3 LocalEulerAngles() const { return Quaternions::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Quaternions::Euler(degrees)); }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);
  glm::vec3 LossyScale() const;  // product of the scales up the hierarchy
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  void SetForward(const glm::vec3& forward) { SetRotation(Quaternions::LookRotation(forward)); }

  const glm::mat4& LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
  glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
  glm::vec3 TransformVector(const glm::vec3& vector) const;  // with scale
  glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

  // Turns Z toward the target; no change when the target is at this position.
  void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

  // Counts every change of placement or parent anywhere: services that mirror placements
  // (physics) look again only when it moved on.
  static uint64_t MoveCount() { return moveCount_; }
  // The count when this transform's world placement last changed (by itself or an ancestor).
  uint64_t MoveStamp() const { return std::max(moveStamp_, root_->moveStamp_); }
  // A mirror of this transform's placement (a collider, a body) watches it while it mirrors it,
  // and looks again only when WatchedMoveCount moved on: that counts every change of a watched
  // transform's move stamp, not the moves of everything else (bones, the UI, cameras).
  void Watch();
  void Unwatch();
  static uint64_t WatchedMoveCount() { return watchedMoveCount_; }
  // The move stamps of the transforms watched at some time and of their trees' roots, side by
  // side, so that a pass over many mirrors reads them without visiting each transform: entry
  // StampSlot() holds this transform's own stamp, entry RootStampSlot() its root's, and
  // MoveStamp() is the larger of the two. A slot is given by Watch (to the transform and its
  // root) and by joining a tree with a watched transform (to the new root), and kept for the
  // transform's life; 0 is no slot and holds 0. The table may move when it grows.
  static const uint64_t* MirroredStamps() { return StampTable().stamps.data(); }
  uint32_t StampSlot() const { return stampSlot_; }
  uint32_t RootStampSlot() const { return root_->stampSlot_; }

 private:
  friend class GameObject;
  friend class World;

  struct StampMirror {
    std::vector<uint64_t> stamps{0};
    std::vector<uint32_t> free;
  };
  static StampMirror& StampTable();
  void TakeStampSlot();
  // A new move stamp, mirrored.
  void Restamp() {
    moveStamp_ = ++moveCount_;
    if (stampSlot_ != 0) StampTable().stamps[stampSlot_] = moveStamp_;
  }
  void MarkMoved();  // this and every descendant need new world matrices
  // Joins the tree of `root`: this and every descendant are marked moved.
  void Adopt(Transform& root);
  // The cached world matrix is out of date: marked since, or the tree's root moved since.
  bool Stale() const { return dirty_ || rootStampSeen_ != root_->moveStamp_; }
  void Refresh() const;
  void Renumber(size_t from);

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 localToWorld_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool dirty_ = true;
  Transform* parent_ = nullptr;
  // A root's move marks only the root: everything below finds out on its next read by
  // comparing the root's stamp with the one its matrix was computed at.
  Transform* root_ = this;
  mutable uint64_t rootStampSeen_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
  int siblingIndex_ = 0;
  uint64_t moveStamp_ = 0;
  static inline uint64_t moveCount_ = 0;
  uint32_t watchers_ = 0;
  // Set on a root once a transform of its tree was watched, and kept: its own moves restamp the
  // whole tree. Kept after the watchers are gone or the tree is split, which counts a few moves
  // more but never one less.
  bool treeWatched_ = false;
  uint32_t stampSlot_ = 0;
  static inline uint64_t watchedMoveCount_ = 0;
};

}  // namespace platform

#include "platform/object/GameObject.h"
