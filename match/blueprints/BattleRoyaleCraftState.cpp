/*
 * Answers the two tutorial questions from counters in BattleRoyaleController, where 0 stands for
 * not yet shown, and keeps one lazily created resource record behind a function-local static.
 */
#include "match/blueprints/BattleRoyaleCraftState.h"

#include <memory>

#include "match/BattleController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/blueprints/BattleRoyaleResources.h"

namespace {
std::unique_ptr<BattleRoyaleResources>& resources() {
  static std::unique_ptr<BattleRoyaleResources> value;
  return value;
}
}  // namespace

bool BattleRoyaleCraftState::CraftTutorialActive() {
  return BattleController::IsBattleActive() && BattleRoyaleController::BRTrainingCraft == 0;
}

bool BattleRoyaleCraftState::BuildTutorialActive() { return BattleRoyaleController::BRTrainingBuild == 0; }

BattleRoyaleResources& BattleRoyaleCraftState::Resource() {
  if (!resources()) resources() = std::make_unique<BattleRoyaleResources>();
  return *resources();
}

// References obtained earlier from Resource() dangle after this; the next call builds a new record
// with zero amounts.
void BattleRoyaleCraftState::ResetForTests() { resources().reset(); }
