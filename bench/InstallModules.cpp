// The benchmarks run with the client's modules installed (resets, scenes, templates), as the
// client does before its first run.
#include "app/ClientModules.h"

namespace {
const bool modulesInstalled = (ClientModules::Install(), true);
}  // namespace
