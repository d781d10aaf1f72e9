#pragma once
// Who hears the client's callbacks. With a receiver set, its live objects do: a registered
// game object through every component on it that implements RealtimeCallbacks, a registered
// component itself. With no set, every live component of the world that implements them.
// Destroyed receivers are skipped (weak handles) and pruned; inactive objects hear nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"

namespace platform {

class RealtimeCallbacks;

class ReceiverRegistry {
 public:
  // Creates the set when there is none; an object already in it stays once.
  void Add(Object& receiver);
  // The set becomes exactly these objects.
  void Replace(const std::vector<Object*>& receivers);
  // No set: every live component that implements the callbacks receives.
  void Clear();
  bool HasSet() const { return hasSet_; }
  bool Contains(const Object& receiver) const;
  size_t Size() const { return receivers_.size(); }

  // Calls `call` on each current receiver, in registration order. Receivers are gathered
  // first, so a callback that registers, destroys or replaces receivers is safe; one that
  // throws is logged and the others still run.
  void Deliver(const char* what, const std::function<void(RealtimeCallbacks&)>& call);

 private:
  // A component that may hear, with the object whose activity decides whether it does. The
  // handle tells a receiver destroyed by an earlier one's callback during a delivery.
  struct Candidate {
    Ref<Component> component;
    RealtimeCallbacks* callbacks;
    const GameObject* object;
  };
  using CandidateList = std::vector<Candidate>;
  // Which components of the receivers (or of the world) implement the callbacks costs a cast
  // per component: taken again only when the set or the world's structure has changed. A
  // delivery keeps the list it started with when a callback's change makes a new one.
  std::shared_ptr<const CandidateList> Candidates();

  std::vector<Ref<Object>> receivers_;
  bool hasSet_ = false;
  std::shared_ptr<const CandidateList> candidates_;
  uint64_t candidatesAt_ = 0;  // the structure generation they were taken at; 0: none
};

}  // namespace platform
