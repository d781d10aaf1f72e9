#pragma once
// The program's one host-name probe. At most one lookup is in flight at a time: a probe asked for
// while one runs waits for that one's result instead of starting another. A lookup that runs longer
// than LookupTimeout seconds of real time is reported as failed to the records waiting then; it
// stays in flight (and blocks new ones) until the resolver ends it, and its late result goes to the
// records that wait at that moment. Probing tasks hand their records to Start and call Poll once
// per frame; main thread only.
#include <memory>
#include <string_view>

#include "server/HostLookup.h"

// One probing task's view of the probe: true after a lookup succeeded, false after one failed; it
// keeps its value from one lookup to the next.
struct HostProbeRecord {
  bool isDone = false;
};

class HostNameProbe {
 public:
  HostNameProbe() = delete;

  static constexpr double LookupTimeout = 4.0;

  // The record gets the result of the next lookup that ends; one is begun for `host` unless a
  // lookup is still in flight (one that has ended reports to its waiting records first).
  static void Start(const std::shared_ptr<HostProbeRecord> &record, std::string_view host);
  // Reads the lookup's state and writes the result into the waiting records.
  static void Poll();
  static bool InFlight();

  // Replaces the lookup (the system resolver by default); for tests.
  static void SetLookup(std::unique_ptr<HostLookup> lookup);
  static void ResetForTests();
};
