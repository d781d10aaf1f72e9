// Every game test runs with the client's modules installed, as the client does before its
// first run: the resets the clean-run listener calls and the scenes and templates a fixture
// registers (GameModules::Installed().RegisterRun()) are theirs.
#include "app/ClientModules.h"

namespace testsupport {
namespace {
const bool modulesInstalled = (ClientModules::Install(), true);
}  // namespace
}  // namespace testsupport
