// The object half of the client: instantiation and destruction on every client, remote
// calls and state streams, with the handlers of the matching server messages.
#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "platform/realtime/NetworkViewClaim.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/resource/Resources.h"

namespace platform {

// --- templates ---

void RealtimeClient::RegisterTemplate(std::string name, GameObject& original) {
  // The map refers to the original and takes no copy; Build copies it at each instantiation. A
  // second registration under the same name replaces the first.
  templates_[std::move(name)] = Ref<GameObject>(&original);
}

bool RealtimeClient::HasTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  // An entry whose object is gone counts as missing. Only registered templates are looked up here,
  // while Build also tries the resources.
  return it != templates_.end() && it->second;
}

GameObject* RealtimeClient::Build(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                                  int firstViewId, int ownerActor, int creatorActor, uint8_t group,
                                  const RealtimeArgs& data) {
  // The claim carries the ids, owner and data to the views that come up while the template is
  // copied, and they are gathered in claim.claimed. The scope must therefore open before
  // Instantiate is called, and the claim must outlive it.
  NetworkViewClaim claim{weak_from_this(), firstViewId, ownerActor, creatorActor, std::string(templateName), group, data, {}};
  NetworkViewClaim::Scope scope(claim);
  GameObject* root = nullptr;
  auto it = templates_.find(templateName);
  // A registered template wins over a resource of the same name; if its object is gone, the
  // resource is tried.
  if (it != templates_.end() && it->second) {
    root = Object::Instantiate(*it->second, position, rotation);
  } else if (auto resource = Resources::LoadTemplate(templateName)) {
    root = resource->Instantiate(position, rotation);
  } else {
    Log::Error("Realtime: no template '{}' to instantiate", templateName);
    return nullptr;
  }
  if (claim.claimed.empty()) {
    Log::Error("Realtime: template '{}' has no NetworkView", templateName);
  }
  for (const Ref<NetworkView>& view : claim.claimed) {
    if (view) views_[view->ViewId()] = view;
  }
  // The first view id is the key under which WireDestroy names the object later. An object without
  // views is recorded as well, so Destroy can still find it.
  if (root) instantiations_[firstViewId] = Instantiation{Ref<GameObject>(root), ownerActor};
  return root;
}

// --- view ids ---

bool RealtimeClient::IsViewIdUsed(int viewId) const {
  auto it = views_.find(viewId);
  // An entry whose view is gone leaves its id free.
  return it != views_.end() && it->second;
}

int RealtimeClient::AllocateViewId() {
  // Each actor has its own block of ids, so clients can pick ids without asking the server. With N
  // ids per actor, actor 3 hands out numbers from 3N+1 upward and stays below 4N.
  int base = localPlayer_->actorNumber_ * NetworkView::kViewIdsPerActor;
  // Room for a template with a few views in a row; ids freed by destroys come round again.
  constexpr int kRun = 8;
  // The start moves by one per try, and ids in use push it further. If an object took numbers 1 to
  // 3, the next call rejects 2 and 3 and returns 4 once 4 to 11 are free. After a full round
  // without a free run the result is 0, which the caller treats as failure.
  for (int attempt = 0; attempt < NetworkView::kViewIdsPerActor; ++attempt) {
    if (nextViewNumber_ + kRun >= NetworkView::kViewIdsPerActor) nextViewNumber_ = 1;
    int candidate = base + nextViewNumber_;
    bool free = true;
    for (int i = 0; i < kRun && free; ++i) free = !IsViewIdUsed(candidate + i);
    nextViewNumber_ += 1;
    if (free) return candidate;
  }
  return 0;
}

void RealtimeClient::ForgetView(const NetworkView& view) {
  auto it = views_.find(view.ViewId());
  // The entry is erased only if it is empty or holds this very view; another view that now has the
  // id stays registered.
  if (it != views_.end() && (!it->second || it->second.Get() == &view)) views_.erase(it);
}

bool RealtimeClient::RegisterSceneView(NetworkView& view) {
  // Registering the same view again is accepted, and so is taking over an id whose view is gone.
  if (IsViewIdUsed(view.ViewId()) && views_[view.ViewId()].Get() != &view) {
    Log::Error("Realtime: scene view id {} is already in use", view.ViewId());
    return false;
  }
  views_[view.ViewId()] = Ref<NetworkView>(&view);
  return true;
}

NetworkView* RealtimeClient::FindView(int viewId) const {
  auto it = views_.find(viewId);
  // Null stands both for an unknown id and for a view that no longer exists, so callers need one
  // test only.
  return it == views_.end() ? nullptr : it->second.Get();
}

// --- instantiation ---

GameObject* RealtimeClient::Instantiate(std::string_view templateName, const glm::vec3& position,
                                        const glm::quat& rotation, uint8_t group, RealtimeArgs data) {
  return InstantiateLocally(templateName, position, rotation, group, std::move(data), false);
}

GameObject* RealtimeClient::InstantiateRoomObject(std::string_view templateName, const glm::vec3& position,
                                                  const glm::quat& rotation, uint8_t group, RealtimeArgs data) {
  return InstantiateLocally(templateName, position, rotation, group, std::move(data), true);
}

GameObject* RealtimeClient::InstantiateLocally(std::string_view templateName, const glm::vec3& position,
                                               const glm::quat& rotation, uint8_t group, RealtimeArgs data,
                                               bool roomObject) {
  if (!RequireRoom("Instantiate")) return nullptr;
  if (templateName.empty() || templateName.size() > WireLimits::kMaxNameBytes) {
    Log::Error("Realtime: template name of 1 to {} bytes needed", WireLimits::kMaxNameBytes);
    return nullptr;
  }
  if (roomObject && !IsMasterClient()) {
    Log::Error("Realtime: only the master client creates room objects ('{}')", templateName);
    return nullptr;
  }
  int viewId = AllocateViewId();
  if (viewId <= 0) {
    Log::Error("Realtime: no free view id for '{}'", templateName);
    return nullptr;
  }
  // Owner 0 means the room; ControllerOf then names the current master. The view id still comes
  // from this player's block, and this player is still passed as the creator.
  int owner = roomObject ? 0 : localPlayer_->actorNumber_;
  // Building comes before sending, so a missing template is never announced to the others. It also
  // has to precede the message because data is moved into that.
  GameObject* root =
      Build(templateName, position, rotation, viewId, owner, localPlayer_->actorNumber_, group, data);
  if (!root) return nullptr;
  WireInstantiate message{viewId, roomObject, std::string(templateName), position, rotation, group, std::move(data)};
  Send(message);
  return root;
}

void RealtimeClient::OnInstantiateRelayed(const WireInstantiateRelayed& m) {
  // An id in use is refused because Build would overwrite the entries of the object that holds it.
  if (m.viewId <= 0 || IsViewIdUsed(m.viewId)) {
    Log::Warning("Realtime: instantiation of '{}' with view id {} ignored", m.templateName, m.viewId);
    return;
  }
  // As many live objects per owner as the room service keeps for one member, whatever a
  // service relays: a flood of objects never grows the scene without bound.
  constexpr size_t kMaxObjectsPerOwner = 512;
  // Room objects have owner 0 and are not counted against a player.
  if (m.ownerActor != 0) {
    const auto owned = std::count_if(instantiations_.begin(), instantiations_.end(),
                                     [&](const auto& entry) { return entry.second.ownerActor == m.ownerActor; });
    // With 511 objects owned, the new one is built as the 512th; with 512 it is ignored.
    if (static_cast<size_t>(owned) >= kMaxObjectsPerOwner) {
      if (static_cast<size_t>(owned) == kMaxObjectsPerOwner)
        Log::Warning("Realtime: actor {} owns {} objects: '{}' and more ignored", m.ownerActor, owned, m.templateName);
      return;
    }
  }
  Build(m.templateName, m.position, m.rotation, m.viewId, m.ownerActor, m.senderActor, m.group, m.data);
}

bool RealtimeClient::Destroy(GameObject* object) {
  if (!object) return false;
  // Only the root of an instantiated object matches; a child of it is reported as not
  // instantiated.
  auto it = std::find_if(instantiations_.begin(), instantiations_.end(),
                         [object](const auto& entry) { return entry.second.root.Get() == object; });
  if (it == instantiations_.end()) {
    Log::Error("Realtime: {} was not instantiated through the room service", object->Name());
    return false;
  }
  int owner = it->second.ownerActor;
  // The master stands in for an owner who has left. For an object of actor 3, the master may
  // destroy it once FindPlayer(3) finds nobody, and not before.
  bool ownerGone = owner != 0 && !FindPlayer(owner);
  bool mine = owner == localPlayer_->actorNumber_ || ((owner == 0 || ownerGone) && IsMasterClient());
  if (!InRoom() || !mine) {
    Log::Error("Realtime: {} may be destroyed only by its owner or the master client", object->Name());
    return false;
  }
  // The id is copied because DestroyInstantiation erases the entry that the iterator points to.
  // The object goes here first, then the server is told.
  int viewId = it->first;
  DestroyInstantiation(viewId);
  return Send(WireDestroy{viewId});
}

void RealtimeClient::DestroyInstantiation(int viewId) {
  auto it = instantiations_.find(viewId);
  if (it == instantiations_.end()) return;
  // The root may already have been destroyed by other means; the entry is erased all the same.
  // Forgetting the views first means that calls and states still arriving for these ids find no
  // view.
  if (GameObject* root = it->second.root.Get()) {
    // Gone for the network now, from the world at the end of the frame.
    for (NetworkView* view : root->GetComponentsInChildren<NetworkView>(true)) ForgetView(*view);
    Object::Destroy(root);
  }
  instantiations_.erase(it);
}

void RealtimeClient::OnDestroyRelayed(const WireDestroyRelayed& m) {
  // A player's object goes by its owner's word, or the room's when the owner has left.
  auto it = instantiations_.find(m.viewId);
  // For an object of actor 2, a request from actor 1 is ignored while actor 2 is in the room and
  // carried out once actor 2 has left. An unknown id passes this test and ends in
  // DestroyInstantiation, which does nothing for it.
  if (it != instantiations_.end() && it->second.ownerActor != 0 && it->second.ownerActor != m.senderActor &&
      FindPlayer(it->second.ownerActor)) {
    Log::Warning("Realtime: actor {} may not destroy object {} of actor {}: ignored", m.senderActor, m.viewId,
                 it->second.ownerActor);
    return;
  }
  DestroyInstantiation(m.viewId);
}

void RealtimeClient::DestroyObjectsOf(int actorNumber) {
  // The ids are collected first because DestroyInstantiation erases from the map that is being
  // walked.
  std::vector<int> owned;
  for (const auto& [viewId, instantiation] : instantiations_) {
    if (instantiation.ownerActor == actorNumber) owned.push_back(viewId);
  }
  for (int viewId : owned) DestroyInstantiation(viewId);
}

// --- remote calls ---

bool RealtimeClient::SendCall(NetworkView& view, std::string_view method, WireCallTarget target, int targetActor,
                              RealtimeArgs args) {
  // A view without a positive id has no counterpart that the others could look up.
  if (view.ViewId() <= 0) {
    Log::Error("Realtime: call {} on {}, which is not networked", method, view.Name());
    return false;
  }
  if (method.empty() || method.size() > WireLimits::kMaxNameBytes) {
    Log::Error("Realtime: call name of 1 to {} bytes needed", WireLimits::kMaxNameBytes);
    return false;
  }
  if (!RequireRoom("a remote call")) return false;
  // The local run comes first because args is moved into the message afterwards. Calls that the
  // handler itself sends therefore go out ahead of this one. A missing handler here does not stop
  // the sending.
  if (target == WireCallTarget::All || target == WireCallTarget::AllBuffered) {
    // The sender runs it at once; the server passes it to the others only.
    MessageInfo info{localPlayer_, Time(), Ref<NetworkView>(&view)};
    if (!view.Invoke(method, args, info)) Log::Warning("Realtime: no handler for call {} on {}", method, view.Name());
  }
  return Send(WireCall{target, targetActor, view.ViewId(), std::string(method), std::move(args)});
}

void RealtimeClient::OnCallRelayed(const WireCallRelayed& m) {
  NetworkView* view = FindView(m.viewId);
  if (!view) {
    Log::Warning("Realtime: call {} for unknown view {} ignored", m.method, m.viewId);
    return;
  }
  // The time is the one stamped in the message, so it does not depend on when the call is handled
  // here, for instance after the queue was held. The sender may have left by then, so handlers
  // should expect info without a player.
  MessageInfo info{FindPlayer(m.senderActor), static_cast<double>(m.serverTimeMs) / 1000.0, Ref<NetworkView>(view)};
  if (!view->Invoke(m.method, m.args, info)) {
    Log::Warning("Realtime: no handler for call {} on {}", m.method, view->Name());
  }
}

// --- state streams ---

void RealtimeClient::SetSendRate(int perSecond) { sendRate_ = std::clamp(perSecond, 1, 100); }

int RealtimeClient::ControllerOf(const NetworkView& view) const {
  // For a room object the answer changes with the master; without a room it is 0.
  if (view.OwnerActorNumber() != 0) return view.OwnerActorNumber();
  return room_ ? room_->masterActor_ : 0;
}

void RealtimeClient::SendStates() {
  // The views are gathered first because Serialize runs the observers' code, which may create or
  // destroy objects and so change views_. A view destroyed on the way is skipped by the test in
  // the second loop.
  std::vector<Ref<NetworkView>> own;
  for (const auto& [viewId, view] : views_) {
    if (view && view->IsMine() && view->HasObservers() && view->GetGameObject().ActiveInHierarchy()) {
      own.push_back(view);
    }
  }
  // All states of one step share a single send time.
  int64_t sendTimeMs = ServerTimestampMs();
  for (const Ref<NetworkView>& view : own) {
    if (!view) continue;
    StateStream stream;
    view->Serialize(stream, MessageInfo{localPlayer_, static_cast<double>(sendTimeMs) / 1000.0, view});
    // A view with nothing to write costs no message and no sequence number.
    if (stream.Count() == 0) continue;
    // The number is used up even if the state then proves too large. The gap does not matter, as
    // the receiver asks only for a higher number than the last.
    WireState state{view->ViewId(), ++view->sendSequence_, sendTimeMs, stream.Take()};
    std::vector<uint8_t> bytes = EncodeWireMessage(state);
    // The encoded size is tested against the same limit that the receiving stream table is built
    // with.
    if (bytes.size() > WireLimits::kMaxStateMessageBytes) {
      Log::Warning("Realtime: state of {} is {} bytes, over the limit; not sent", view->Name(), bytes.size());
      continue;
    }
    SendBytes(bytes, WireLimits::kStreamChannel);
  }
}

void RealtimeClient::OnStateRelayed(WireStateRelayed&& m) {
  NetworkView* view = FindView(m.state.viewId);
  // States count only from the actor in control of the view. After a change of master, late ones
  // from the old master for a room object are dropped without a log.
  if (!view || m.senderActor != ControllerOf(*view)) return;
  // Sequences are per sender: a room object's new master starts its own.
  bool sameSender = view->receivedAny_ && view->receivedFrom_ == m.senderActor;
  // After sequence 7 from one sender, another 7 or a 6 is dropped, while 9 is taken even if 8
  // never came. A repeated or older state would move the object back.
  if (sameSender && m.state.sequence <= view->receivedSequence_) return;  // late
  view->receivedAny_ = true;
  view->receivedFrom_ = m.senderActor;
  view->receivedSequence_ = m.state.sequence;
  // The payload is moved, not copied, which is why the handler takes the message over. Serialize
  // works in both directions: it fills the empty stream in SendStates and reads from this one.
  StateStream stream(std::move(m.state.payload));
  view->Serialize(stream, MessageInfo{FindPlayer(m.senderActor), static_cast<double>(m.state.sendTimeMs) / 1000.0,
                                      Ref<NetworkView>(view)});
}

}  // namespace platform
