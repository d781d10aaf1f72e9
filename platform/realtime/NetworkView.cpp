/*
 * Ties a component to a view id and passes calls and state between it and the client. The identity
 * comes from the current claim during construction, or later from SetSceneViewId. The client is
 * held weakly, so a view whose client is gone behaves as unnetworked. Invoke and Serialize first
 * drop handlers whose owner has been destroyed, then run the rest in the order they were
 * registered.
 */
#include "platform/realtime/NetworkView.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/realtime/NetworkViewClaim.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SharedRealtime.h"

namespace platform {
namespace {

WireCallTarget ToWire(CallTarget target) {
  switch (target) {
    case CallTarget::All: return WireCallTarget::All;
    case CallTarget::Others: return WireCallTarget::Others;
    case CallTarget::MasterClient: return WireCallTarget::MasterClient;
    case CallTarget::AllBuffered: return WireCallTarget::AllBuffered;
    case CallTarget::OthersBuffered: return WireCallTarget::OthersBuffered;
    case CallTarget::AllViaServer: return WireCallTarget::AllViaServer;
  }
  return WireCallTarget::All;
}

// A handler that throws ends only its own call.
template <typename Call>
void Guarded(const char* what, std::string_view name, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("Realtime: {} {} failed: {}", what, name, e.what());
  } catch (...) {
    Log::Error("Realtime: {} {} failed", what, name);
  }
}

}  // namespace

NetworkView::NetworkView() { ClaimPendingIdentity(); }

// Only the Component base is copied: id, owner, handlers and observers start from their defaults,
// so a copy never shares its source's id or calls back into the source's components.
NetworkView::NetworkView(const NetworkView& other) : Component(other) { ClaimPendingIdentity(); }

void NetworkView::ClaimPendingIdentity() {
  NetworkViewClaim* claim = NetworkViewClaim::Current();
  if (!claim) return;
  client_ = claim->client;
  // Ids follow construction order: with nextViewId at 2001, the first view takes 2001 and the next
  // 2002. Clients agree on the ids only if they build the template's views in the same order.
  viewId_ = claim->nextViewId++;
  ownerActor_ = claim->ownerActor;
  creatorActor_ = claim->creatorActor;
  templateName_ = claim->templateName;
  group_ = claim->group;
  data_ = claim->data;
  claim->claimed.emplace_back(this);
}

PlayerPtr NetworkView::Owner() const {
  auto client = client_.lock();
  return client && ownerActor_ != 0 ? client->FindPlayer(ownerActor_) : nullptr;
}

bool NetworkView::IsMine() const {
  auto client = client_.lock();
  if (!client || !client->InRoom() || viewId_ <= 0) return false;
  if (ownerActor_ != 0) return ownerActor_ == client->LocalPlayer()->ActorNumber();
  // Owner 0 is the room, so control follows the master role when that moves to another player.
  return client->IsMasterClient();
}

bool NetworkView::SetSceneViewId(int viewId, std::shared_ptr<RealtimeClient> client) {
  // 999 is the last id accepted; 1000 already belongs to the range of actor 1.
  if (viewId <= 0 || viewId >= kViewIdsPerActor) {
    Log::Error("Realtime: scene view id {} of {} is outside 1..{}", viewId, Name(), kViewIdsPerActor - 1);
    return false;
  }
  // Runs before client_ and viewId_ change, while the view still carries the identity the previous
  // client knows.
  if (auto previous = client_.lock()) previous->ForgetView(*this);
  if (!client) client = SharedRealtimePtr();
  client_ = client;
  viewId_ = viewId;
  ownerActor_ = 0;
  creatorActor_ = 0;
  return client->RegisterSceneView(*this);
}

void NetworkView::RegisterCall(std::string method, Component& owner, CallHandler handler) {
  calls_.push_back(Registered{std::move(method), Ref<Component>(&owner), std::move(handler)});
}

bool NetworkView::Call(std::string_view method, CallTarget target, RealtimeArgs args) {
  auto client = client_.lock();
  if (!client) {
    Log::Error("Realtime: call {} on {}, which is not networked", method, Name());
    return false;
  }
  return client->SendCall(*this, method, ToWire(target), 0, std::move(args));
}

bool NetworkView::CallTo(std::string_view method, const PlayerPtr& player, RealtimeArgs args) {
  auto client = client_.lock();
  if (!client || !player) {
    Log::Error("Realtime: call {} on {} needs a networked view and a player", method, Name());
    return false;
  }
  return client->SendCall(*this, method, WireCallTarget::Player, player->ActorNumber(), std::move(args));
}

bool NetworkView::Invoke(std::string_view method, const RealtimeArgs& args, const MessageInfo& info) {
  std::erase_if(calls_, [](const Registered& r) { return !r.owner; });
  // The handlers are copied out first because one of them may register another call, and growing
  // calls_ would invalidate the iteration.
  std::vector<CallHandler> handlers;
  for (const Registered& registered : calls_) {
    if (registered.method == method) handlers.push_back(registered.handler);
  }
  for (const CallHandler& handler : handlers) Guarded("call", method, [&] { handler(args, info); });
  // True means that a handler was found, even if it threw.
  return !handlers.empty();
}

void NetworkView::Observe(Component& observer, StreamHandler handler) {
  observers_.push_back(Observer{Ref<Component>(&observer), std::move(handler)});
}

bool NetworkView::HasObservers() const {
  for (const Observer& observer : observers_) {
    // Dead entries stay in the list until the next Serialize, so a non-empty list alone does not
    // prove there is an observer.
    if (observer.owner) return true;
  }
  return false;
}

void NetworkView::Serialize(StateStream& stream, const MessageInfo& info) {
  std::erase_if(observers_, [](const Observer& o) { return !o.owner; });
  std::vector<StreamHandler> handlers;
  for (const Observer& observer : observers_) handlers.push_back(observer.handler);
  for (const StreamHandler& handler : handlers) Guarded("state stream of", Name(), [&] { handler(stream, info); });
}

void NetworkView::OnDestroy() {
  if (auto client = client_.lock()) client->ForgetView(*this);
}

}  // namespace platform
