#pragma once
// Base of game components that talk through their object's NetworkView: register remote
// call handlers by name and take part in the state stream by overriding OnSerializeView.
#include <cstdint>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/realtime/NetworkView.h"

namespace platform {

class NetworkBehaviour : public Component {
 public:
  // The view on this object, else on the nearest parent; null when there is none.
  NetworkView* View() const;
  // True when this client controls the view (or there is no view to ask).
  bool IsMine() const;

 protected:
  NetworkBehaviour() = default;
  NetworkBehaviour(const NetworkBehaviour& other) : Component(other) {}

  // Call from Awake (handlers are bound to this component, not carried to its copies).
  bool RegisterCall(std::string method, NetworkView::CallHandler handler);
  // Makes OnSerializeView part of the view's state stream.
  bool ObserveState();
  virtual void OnSerializeView(StateStream& /*stream*/, const MessageInfo& /*info*/) {}

 private:
  // The view found, kept while the world's structure is unchanged (no component attached or
  // destroyed, no object moved): asked for many times a frame, it is then the same one.
  mutable NetworkView* view_ = nullptr;
  mutable uint64_t viewAt_ = 0;
};

}  // namespace platform
