#pragma once
// The road out of a match that every way out takes (the exit panel, the finish screens, the
// party leader's call). Least form of the exit panel: only the static road.
class ExitBattlePanel {
 public:
  ExitBattlePanel() = delete;

  // Records a rating loss when a rated battle is still running, saves the consumables,
  // resets the mode, raises the abandon notice, disconnects from the room service, clears
  // the in-battle flag and loads the garage: at once after a deathmatch, else after the
  // after-match interstitial when one is due.
  static void ExitBattle();
};
