#pragma once
// Joins the platform services to the frame loop, and resets all of them at once.
// Wire() hangs input, the shared HTTP and realtime clients and the settings flush on the engine's frame
// hooks (again after every Engine::Reset, which forgets hooks). Reset() returns every
// platform service to a clean start and wires the loop again, so each test begins as a new run.
namespace platform {

class PlatformRuntime {
 public:
  static void Wire();
  static void Reset();
};

}  // namespace platform
