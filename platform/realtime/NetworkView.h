#pragma once
// The networked-object component: an object instantiated through the room service (or
// placed by a scene with a fixed id) carries one; it names the object on every client by its
// view id and knows its owner. Remote calls are sent through it by method name and run the
// handlers that components of the object registered under that name; the owner's observers
// write the object's state stream at the client's send rate and every other client's
// observers read it. Views of an instantiated template take consecutive ids in build order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/realtime/CallTarget.h"
#include "platform/realtime/MessageInfo.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/realtime/StateStream.h"

namespace platform {

class RealtimeClient;

class NetworkView final : public Component {
 public:
  using CallHandler = std::function<void(const RealtimeArgs& args, const MessageInfo& info)>;
  using StreamHandler = std::function<void(StateStream& stream, const MessageInfo& info)>;

  // Ids below this are scene views; a player's instantiations use actor * this + n.
  static constexpr int kViewIdsPerActor = 1000;

  NetworkView();
  // A copy made by an instantiation takes its next id; any other copy starts unnetworked.
  NetworkView(const NetworkView& other);

  int ViewId() const { return viewId_; }
  bool IsSceneView() const { return viewId_ > 0 && viewId_ < kViewIdsPerActor; }
  // Owned by the room (scene views and room objects): the master client controls it.
  bool IsRoomObject() const { return ownerActor_ == 0; }
  int OwnerActorNumber() const { return ownerActor_; }
  int CreatorActorNumber() const { return creatorActor_; }
  PlayerPtr Owner() const;
  // This client controls the object: it owns it, or it is the master and the room does.
  bool IsMine() const;
  const std::string& TemplateName() const { return templateName_; }
  uint8_t Group() const { return group_; }
  const RealtimeArgs& InstantiationData() const { return data_; }
  std::shared_ptr<RealtimeClient> Client() const { return client_.lock(); }

  // A view placed by a scene: id 1..999, owned by the room, on the given client (the shared
  // one when null). False (logged) for an id out of range or already in use.
  bool SetSceneViewId(int viewId, std::shared_ptr<RealtimeClient> client = nullptr);

  // `owner`'s handler runs for calls of that name until `owner` is destroyed.
  void RegisterCall(std::string method, Component& owner, CallHandler handler);
  // False (logged) when not networked, not in a room or the message is refused locally.
  bool Call(std::string_view method, CallTarget target, RealtimeArgs args = {});
  bool CallTo(std::string_view method, const PlayerPtr& player, RealtimeArgs args = {});

  // `observer` writes (owner) and reads (others) the stream until it is destroyed.
  void Observe(Component& observer, StreamHandler handler);
  bool HasObservers() const;

 protected:
  void OnDestroy() override;

 private:
  friend class RealtimeClient;
  struct Registered {
    std::string method;
    Ref<Component> owner;
    CallHandler handler;
  };
  struct Observer {
    Ref<Component> owner;
    StreamHandler handler;
  };

  // Runs the handlers of `method`; false when there is none.
  bool Invoke(std::string_view method, const RealtimeArgs& args, const MessageInfo& info);
  void Serialize(StateStream& stream, const MessageInfo& info);
  void ClaimPendingIdentity();

  std::weak_ptr<RealtimeClient> client_;
  int viewId_ = 0;
  int ownerActor_ = 0;
  int creatorActor_ = 0;
  std::string templateName_;
  uint8_t group_ = 0;
  RealtimeArgs data_;
  std::vector<Registered> calls_;
  std::vector<Observer> observers_;
  uint32_t sendSequence_ = 0;
  uint32_t receivedSequence_ = 0;
  int receivedFrom_ = 0;
  bool receivedAny_ = false;
};

}  // namespace platform
