#pragma once
// Whether the device reports a reachable network: currency and item changes are refused
// without one. Reachable unless told otherwise (by the connectivity watch or a test).
// Main thread only; reset by CoreReset.
class NetworkReachability {
 public:
  NetworkReachability() = delete;

  static bool IsReachable();
  static void SetReachable(bool value);

  static void ResetForTests();
};
