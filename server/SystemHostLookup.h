#pragma once
// Host-name lookups through the system resolver (getaddrinfo_a): the resolver works on a thread of
// its own, and polling reads its state, so nothing of ours crosses threads.
#include <memory>
#include <string>

#include "server/HostLookup.h"

class SystemHostLookup final : public HostLookup {
 public:
  SystemHostLookup();
  // A lookup still running is cancelled; if the resolver cannot drop it, its request block is left
  // to it rather than freed under it.
  ~SystemHostLookup() override;
  SystemHostLookup(const SystemHostLookup &) = delete;
  SystemHostLookup &operator=(const SystemHostLookup &) = delete;

  bool Begin(const std::string &host) override;
  Status Poll() override;

 private:
  struct Request;
  std::unique_ptr<Request> request;
  Status status = Status::Failed;
};
