#pragma once
// One host-name lookup that runs without blocking its caller: begun, then polled once per frame
// from the main thread until it ends.
#include <string>

class HostLookup {
 public:
  enum class Status { InProgress, Resolved, Failed };

  virtual ~HostLookup() = default;

  // Starts resolving `host`; false when the lookup cannot start. Called only when the previous
  // lookup has ended.
  virtual bool Begin(const std::string &host) = 0;
  // The state of the lookup begun last.
  virtual Status Poll() = 0;
};
