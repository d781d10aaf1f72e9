#include "app/MatchJobConfig.h"

std::map<std::string, std::string, std::less<>> MatchJobConfig::ConfigValues() {
  const std::string seconds = std::to_string(kMatchSeconds);
  return {{"TimeMatch4", seconds}, {"TimeMatch5", seconds}, {"ReducionData", kRoyaleStorm}};
}

int MatchJobConfig::PlayersToStart(GameMode mode) {
  // A team battle leaves its warm-up with four players (a solo player's rule).
  return mode == GameMode::Team_Battle ? 4 : 2;
}
