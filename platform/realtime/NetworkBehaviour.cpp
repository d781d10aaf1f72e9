#include "platform/realtime/NetworkBehaviour.h"

#include "platform/log/Log.h"

namespace platform {

NetworkView* NetworkBehaviour::View() const { return GetComponentInParent<NetworkView>(true); }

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
