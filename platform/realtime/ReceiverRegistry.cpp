#include "platform/realtime/ReceiverRegistry.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/object/Listed.h"
#include "platform/realtime/RealtimeCallbacks.h"

namespace platform {

void ReceiverRegistry::Add(Object& receiver) {
  hasSet_ = true;
  std::erase_if(receivers_, [](const Ref<Object>& r) { return !r; });
  if (!Contains(receiver)) receivers_.emplace_back(&receiver);
}

void ReceiverRegistry::Replace(const std::vector<Object*>& receivers) {
  receivers_.clear();
  hasSet_ = true;
  for (Object* receiver : receivers) {
    if (receiver) Add(*receiver);
  }
}

void ReceiverRegistry::Clear() {
  receivers_.clear();
  hasSet_ = false;
}

bool ReceiverRegistry::Contains(const Object& receiver) const {
  return std::any_of(receivers_.begin(), receivers_.end(),
                     [&receiver](const Ref<Object>& r) { return r.Target() == &receiver; });
}

std::vector<Ref<Component>> ReceiverRegistry::Gather() {
  std::vector<Ref<Component>> targets;
  if (!hasSet_) {
    for (RealtimeCallbacks* callbacks : Listed<RealtimeCallbacks>::Find()) {
      targets.emplace_back(dynamic_cast<Component*>(callbacks));
    }
    return targets;
  }
  std::erase_if(receivers_, [](const Ref<Object>& r) { return !r; });
  for (const Ref<Object>& receiver : receivers_) {
    if (auto* object = dynamic_cast<GameObject*>(receiver.Get())) {
      if (!object->ActiveInHierarchy()) continue;
      for (RealtimeCallbacks* callbacks : object->GetComponents<RealtimeCallbacks>()) {
        targets.emplace_back(dynamic_cast<Component*>(callbacks));
      }
    } else if (auto* component = dynamic_cast<Component*>(receiver.Get())) {
      if (component->GetGameObject().ActiveInHierarchy() && dynamic_cast<RealtimeCallbacks*>(component)) {
        targets.emplace_back(component);
      }
    }
  }
  return targets;
}

void ReceiverRegistry::Deliver(const char* what, const std::function<void(RealtimeCallbacks&)>& call) {
  for (const Ref<Component>& target : Gather()) {
    auto* callbacks = dynamic_cast<RealtimeCallbacks*>(target.Get());
    if (!callbacks) continue;  // destroyed by an earlier receiver
    try {
      call(*callbacks);
    } catch (const std::exception& e) {
      Log::Error("Realtime: {} receiver {} failed: {}", what, target->Name(), e.what());
    } catch (...) {
      Log::Error("Realtime: {} receiver {} failed", what, target->Name());
    }
  }
}

}  // namespace platform
