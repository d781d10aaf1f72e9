/*
 * Resolves the receivers to a list of components and calls the active ones. Add, Replace and Clear
 * edit the set and mark the cached list stale; Deliver takes its list from Candidates(), which
 * gathers again when the list is stale or the structure generation has changed. A delivery then
 * works on that one list, so changes its callbacks make to the set count for later deliveries.
 */
#include "platform/realtime/ReceiverRegistry.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/object/Listed.h"
#include "platform/object/StructureGeneration.h"
#include "platform/realtime/RealtimeCallbacks.h"

namespace platform {

void ReceiverRegistry::Add(Object& receiver) {
  hasSet_ = true;
  // Marks the cached list stale by hand: the generation it is compared with follows the world's
  // structure, not this set.
  candidatesAt_ = 0;
  std::erase_if(receivers_, [](const Ref<Object>& r) { return !r; });
  if (!Contains(receiver)) receivers_.emplace_back(&receiver);
}

void ReceiverRegistry::Replace(const std::vector<Object*>& receivers) {
  receivers_.clear();
  // Set here as well as in Add: after an empty or all-null list the set still exists and nobody
  // hears, whereas Clear() lets the whole world hear.
  hasSet_ = true;
  candidatesAt_ = 0;
  for (Object* receiver : receivers) {
    if (receiver) Add(*receiver);
  }
}

void ReceiverRegistry::Clear() {
  receivers_.clear();
  hasSet_ = false;
  candidatesAt_ = 0;
}

bool ReceiverRegistry::Contains(const Object& receiver) const {
  return std::any_of(receivers_.begin(), receivers_.end(),
                     [&receiver](const Ref<Object>& r) { return r.Target() == &receiver; });
}

std::shared_ptr<const ReceiverRegistry::CandidateList> ReceiverRegistry::Candidates() {
  // Nothing is freed without a structure change, so the pointers taken stay valid with it.
  const uint64_t generation = StructureGeneration();
  if (candidates_ && candidatesAt_ == generation) return candidates_;
  auto candidates = std::make_shared<CandidateList>();
  auto add = [&candidates](Component& component, RealtimeCallbacks* callbacks) {
    candidates->push_back({Ref<Component>(&component), callbacks, &component.GetGameObject()});
  };
  if (!hasSet_) {
    for (RealtimeCallbacks* callbacks : Listed<RealtimeCallbacks>::Find(true)) {
      // The cast is dereferenced unchecked: whatever is listed as RealtimeCallbacks must also be a
      // Component.
      add(*dynamic_cast<Component*>(callbacks), callbacks);
    }
  } else {
    std::erase_if(receivers_, [](const Ref<Object>& r) { return !r; });
    for (const Ref<Object>& receiver : receivers_) {
      if (auto* object = dynamic_cast<GameObject*>(receiver.Get())) {
        for (RealtimeCallbacks* callbacks : object->GetComponents<RealtimeCallbacks>()) {
          add(*dynamic_cast<Component*>(callbacks), callbacks);
        }
      } else if (auto* component = dynamic_cast<Component*>(receiver.Get())) {
        if (auto* callbacks = dynamic_cast<RealtimeCallbacks*>(component)) add(*component, callbacks);
      }
    }
  }
  candidates_ = std::move(candidates);
  candidatesAt_ = generation;
  return candidates_;
}

void ReceiverRegistry::Deliver(const char* what, const std::function<void(RealtimeCallbacks&)>& call) {
  // Who hears is settled before the first call, while every candidate is known to be alive.
  const std::shared_ptr<const CandidateList> candidates = Candidates();
  std::vector<const Candidate*> targets;
  targets.reserve(candidates->size());
  for (const Candidate& candidate : *candidates) {
    // Activity is read for each delivery, not kept in the cached list, and before the first call:
    // a receiver that an earlier one switches off still hears this one.
    if (candidate.object->ActiveInHierarchy()) targets.push_back(&candidate);
  }
  for (const Candidate* target : targets) {
    if (!target->component) continue;  // destroyed by an earlier receiver
    try {
      call(*target->callbacks);
    } catch (const std::exception& e) {
      Log::Error("Realtime: {} receiver {} failed: {}", what, target->component->Name(), e.what());
    } catch (...) {
      Log::Error("Realtime: {} receiver {} failed", what, target->component->Name());
    }
  }
}

}  // namespace platform
