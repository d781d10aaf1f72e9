#pragma once
// The battle-royale craft predicates and the own player's resource record, shared by the
// blueprints, the craft menu and the HUD. Main thread only; reset by CoreReset.
class BattleRoyaleResources;

class BattleRoyaleCraftState {
 public:
  BattleRoyaleCraftState() = delete;

  // A battle is running and the craft hint has not been shown yet.
  static bool CraftTutorialActive();
  // The build hint has not been shown yet, in or out of battle.
  static bool BuildTutorialActive();
  // Created on first use.
  static BattleRoyaleResources& Resource();

  static void ResetForTests();
};
