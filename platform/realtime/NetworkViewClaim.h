#pragma once
// The identity that NetworkViews built during one instantiation take: while a Scope lives,
// every view constructed (or copied from a template) claims the next view id and the
// instantiation's owner, template and creation data. So components see IsMine() and their
// creation data already in Awake, as the template wakes.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/realtime/RealtimeTypes.h"

namespace platform {

class NetworkView;
class RealtimeClient;

struct NetworkViewClaim {
  std::weak_ptr<RealtimeClient> client;
  int nextViewId = 0;
  int ownerActor = 0;
  int creatorActor = 0;
  std::string templateName;
  uint8_t group = 0;
  RealtimeArgs data;
  std::vector<Ref<NetworkView>> claimed;

  // Instantiations nest (an Awake may instantiate): the innermost scope claims.
  class Scope {
   public:
    explicit Scope(NetworkViewClaim& claim);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };
  static NetworkViewClaim* Current();
};

}  // namespace platform
