#include "bots/story/HamsterInvasionController.h"

#include <cmath>

#include <fmt/format.h>

namespace StoryMode {

std::string HamsterInvasionController::GetTimeOfRound() {
  const long long seconds = std::isfinite(timeOfMatch) && timeOfMatch > 0 ? static_cast<long long>(timeOfMatch) : 0;
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void HamsterInvasionController::DeactivateGame(bool) { deactivated = true; }

void HamsterInvasionController::ResetForTests() {
  instance = nullptr;
  allSaved = allKidnapped = allCards = allKills = allHostagesOnStart = 0;
  timeOfMatch = 0.0;
  currentResult = MatchResult::Lose;
  deactivated = false;
  data = Data{};
  boss = Boss{};
}

}  // namespace StoryMode
