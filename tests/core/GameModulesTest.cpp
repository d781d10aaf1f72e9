// What the composition root relies on: steps come out in the order of their numbers whatever
// the order of the modules that add them, a scene without a fixed build index takes the one
// after the highest so far, and every run registers its scenes and set-ups afresh. (The
// client's own list of steps is checked in tests/core/startup.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameModules.h"
#include "platform/engine/TestWorld.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/CleanRun.h"

namespace {

class NumberedStep : public GameStep {
 public:
  explicit NumberedStep(int32_t number) { StepNum = number; }
  void ResetState() override {}
};

GameModules::StepFactory Numbered() {
  return [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<NumberedStep>(order); };
}

TEST(GameModulesTest, StepsFollowTheirNumbersAndEqualNumbersKeepTheOrderAdded) {
  GameModules modules;
  std::vector<std::string> made;
  auto tagged = [&made](std::string tag) {
    return [&made, tag](int32_t order, const GameModules::StepWindows&) {
      made.push_back(tag);
      return std::make_unique<NumberedStep>(order);
    };
  };
  modules.AddStep(200, Numbered());
  modules.AddStep(5, tagged("first 5"));
  modules.AddStep(1, Numbered());
  modules.AddStep(5, tagged("second 5"));
  const auto steps = modules.MakeSteps({});
  std::vector<int32_t> numbers;
  for (const auto& step : steps) numbers.push_back(step->StepNum);
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 5, 5, 200}));
  EXPECT_EQ(made, (std::vector<std::string>{"first 5", "second 5"}));
}

TEST(GameModulesTest, ScenesWithoutAnIndexFollowTheHighestAndEveryRunRegistersAfresh) {
  platform::TestWorld world;
  GameModules modules;
  std::vector<std::string> order;
  auto empty = [](platform::Scene&) {};
  modules.AddScene("A", 0, empty);
  modules.AddScene("C", 4, empty);
  modules.AddRunSetup([&order] { order.push_back("setup"); });
  modules.AddScene("D", GameModules::NextBuildIndex, empty);
  modules.AddScene("E", GameModules::NextBuildIndex, empty);
  for (int run = 0; run < 2; ++run) {
    platform::SceneManager::Reset();
    modules.RegisterRun();
    EXPECT_EQ(platform::SceneManager::SceneCountInBuildSettings(), 4) << run;
    EXPECT_TRUE(platform::SceneManager::LoadScene(5)) << "D after C's 4, run " << run;
    EXPECT_EQ(platform::SceneManager::GetActiveScene().Name(), "D");
    EXPECT_TRUE(platform::SceneManager::LoadScene(6));
    EXPECT_EQ(platform::SceneManager::GetActiveScene().Name(), "E");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"setup", "setup"}));
}

}  // namespace
