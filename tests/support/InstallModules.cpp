// Every game test runs with the client's modules installed, as the client does before its
// first run: the resets the clean-run listener calls and the scenes and templates a fixture
// registers (GameModules::Installed().RegisterRun()) are theirs. They are installed when the
// tests start, not during static initialisation: the hooks a module sets are variables of
// other translation units, which static initialisation could still reset afterwards.
#include <gtest/gtest.h>

#include "app/ClientModules.h"

namespace testsupport {
namespace {

class InstallModules : public ::testing::Environment {
 public:
  void SetUp() override { ClientModules::Install(); }
};

::testing::Environment* const installModules = ::testing::AddGlobalTestEnvironment(new InstallModules);

}  // namespace
}  // namespace testsupport
