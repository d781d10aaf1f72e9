#pragma once
// Weak handle to an object or component: reads as empty (== nullptr) once its target is
// destroyed, as an engine object compares equal to null. Holding a Ref never keeps the
// target alive. Dereferencing an empty Ref throws MissingReferenceError, which the frame
// loop catches and logs: the call that made the mistake ends, the game goes on.
//
//   platform::Ref<PlayerController> player = go->AddComponent<PlayerController>();
//   if (player) player->Hit();
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/object/Object.h"

namespace platform {

class MissingReferenceError : public std::runtime_error {
 public:
  MissingReferenceError() : std::runtime_error("the object behind this Ref has been destroyed (or was never set)") {}
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      anchor_ = static_cast<const Object*>(target)->Anchor();
      target_ = target;
    }
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : anchor_(other.anchor_), target_(other.target_) {}

  T* Get() const noexcept { return anchor_ && anchor_->object ? target_ : nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  void Reset() noexcept {
    anchor_.reset();
    target_ = nullptr;
  }

  // The same target seen as U, or empty when it is not a U.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const Ref& ref, std::nullptr_t) noexcept { return !ref; }
  template <typename U>
  bool operator==(const Ref<U>& other) const noexcept {
    return Target() == other.Target();
  }
  bool operator==(const T* other) const noexcept { return Get() == other; }

  // The target as an Object, or null; identity for comparison and hashing.
  const Object* Target() const noexcept { return anchor_ ? anchor_->object : nullptr; }

 private:
  template <typename U>
  friend class Ref;
  T* Checked() const {
    T* target = Get();
    if (!target) throw MissingReferenceError();
    return target;
  }
  std::shared_ptr<ObjectAnchor> anchor_;
  T* target_ = nullptr;
};

}  // namespace platform
