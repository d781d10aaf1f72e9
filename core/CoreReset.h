#pragma once
// One reset for every static hub and singleton of the game code, so that each test starts
// from a clean run. A type registers its reset once (from its .cpp, or when its instance is
// first made); tests call ResetAll() before they start. Resets run in registration order and
// must not depend on each other. Registering is thread-safe; ResetAll is for the main thread.
#include <cstddef>

class CoreReset {
 public:
  using ResetFunction = void (*)();

  // Registers the function once (a second registration of the same function is ignored).
  // Returns true, so that a .cpp can register at load time:
  //   namespace { const bool registered = CoreReset::Register(&Foo::ResetForTests); }
  static bool Register(ResetFunction reset);
  static void ResetAll();
  static size_t Count();
};
