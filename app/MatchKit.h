#pragma once
// What the match player does with the rest of its loadout, as a person would: with an enemy
// close it takes the melee weapon (the key of the melee slot) when the loadout has one, and
// takes the gun back once the enemy is farther; it reloads (the "Reload" key) once the clip
// is empty, or half empty with nobody to fight; hurt, it taps the HUD's health button while
// that button is shown and ready. With an enemy to fight it holds the loadout's gun that
// keeps firing at that distance: of those that reach it, the one with the most rounds in a
// clip (a rifle over a one-round launcher); with none that reaches, the farthest-reaching.
#include <optional>

class PlayerManager_2;

class MatchKit {
 public:
  // Closer than this the melee weapon comes out, metres; farther than this plus the margin
  // the gun goes back in hand.
  static constexpr float MeleeDistance = 3.0f;
  static constexpr float MeleeMargin = 1.0f;
  // Below this share of the maximum health a pack is used.
  static constexpr float HurtShare = 0.5f;
  // Game seconds before a reload the weapon did not start, or a gun not taken in hand, is asked again.
  static constexpr double ReloadRetrySeconds = 1.0;

  // A loadout weapon that shoots: its slot index and its reach, metres (twice its range: a
  // shot past its range may still hit).
  struct Gun {
    int slot = -1;
    float reach = 0.0f;
  };
  // The loadout's gun that reaches farthest, or none.
  static std::optional<Gun> FarthestGun();
  // The loadout's gun to fight an enemy `distance` metres off with, or none.
  static std::optional<Gun> GunFor(float distance);

  // `target`: the visible enemy walked toward this frame, or null.
  void Frame(const PlayerManager_2* mine, const PlayerManager_2* target);
  // The slot selected before the melee weapon came out, or -1.
  int GunSlot() const { return gunSlot_; }

 private:
  // True when it pressed a weapon key.
  bool UseMeleeWhenClose(const PlayerManager_2& mine, const PlayerManager_2* target);
  static void UseHealthPackWhenHurt();
  void HoldAGunThatReaches(const PlayerManager_2& mine, const PlayerManager_2* target);
  void ReloadWhenShort(const PlayerManager_2& mine, const PlayerManager_2* target);

  int gunSlot_ = -1;
  bool reloadHeld_ = false;
  double reloadAskedAt_ = -1e9;
  double gunAskedAt_ = -1e9;
};
