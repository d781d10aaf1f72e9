/*
 * Finds the NetworkView that a component talks through and registers call handlers and the state
 * stream with it, naming the component as owner so that the view can drop them once it is
 * destroyed.
 */
#include "platform/realtime/NetworkBehaviour.h"

#include "platform/log/Log.h"
#include "platform/object/StructureGeneration.h"

namespace platform {

NetworkView* NetworkBehaviour::View() const {
  const uint64_t generation = StructureGeneration();
  // A null result is cached too, so an object without a view is not searched again until the
  // structure changes.
  if (viewAt_ != generation) {
    view_ = GetComponentInParent<NetworkView>(true);
    viewAt_ = generation;
  }
  return view_;
}

bool NetworkBehaviour::IsMine() const {
  NetworkView* view = View();
  return !view || view->IsMine();
}

bool NetworkBehaviour::RegisterCall(std::string method, NetworkView::CallHandler handler) {
  NetworkView* view = View();
  if (!view) {
    Log::Warning("Realtime: {} has no NetworkView for the call {}", Name(), method);
    return false;
  }
  view->RegisterCall(std::move(method), *this, std::move(handler));
  return true;
}

bool NetworkBehaviour::ObserveState() {
  NetworkView* view = View();
  if (!view) {
    Log::Warning("Realtime: {} has no NetworkView to stream through", Name());
    return false;
  }
  view->Observe(*this, [this](StateStream& stream, const MessageInfo& info) { OnSerializeView(stream, info); });
  return true;
}

}  // namespace platform
