#pragma once
// What the match player does with the rest of its loadout, as a person would: with an enemy
// close it takes the melee weapon (the key of the melee slot) when the loadout has one, and
// takes the gun back once the enemy is farther; it reloads (the "Reload" key) once the clip
// is empty, or half empty with nobody to fight; hurt, it taps the HUD's health button while
// that button is shown and ready.
class PlayerManager_2;

class MatchKit {
 public:
  // Closer than this the melee weapon comes out, metres; farther than this plus the margin
  // the gun goes back in hand.
  static constexpr float MeleeDistance = 3.0f;
  static constexpr float MeleeMargin = 1.0f;
  // Below this share of the maximum health a pack is used.
  static constexpr float HurtShare = 0.5f;
  // Game seconds before a reload the weapon did not start is asked again.
  static constexpr double ReloadRetrySeconds = 1.0;

  // `target`: the visible enemy walked toward this frame, or null.
  void Frame(const PlayerManager_2* mine, const PlayerManager_2* target);
  // The slot selected before the melee weapon came out, or -1.
  int GunSlot() const { return gunSlot_; }

 private:
  void UseMeleeWhenClose(const PlayerManager_2& mine, const PlayerManager_2* target);
  static void UseHealthPackWhenHurt();
  void ReloadWhenShort(const PlayerManager_2& mine, const PlayerManager_2* target);

  int gunSlot_ = -1;
  bool reloadHeld_ = false;
  double reloadAskedAt_ = -1e9;
};
