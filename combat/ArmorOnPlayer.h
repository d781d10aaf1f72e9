#pragma once
// The armor of a player avatar or of the garage and shop preview character. The own avatar
// (and offline every avatar) draws the set in play, applies its stats 0.1 s later and, in
// an online battle, tells the other clients what it wears ("WearClones"); a remote copy
// changes only through that call (WearArmorClone) and ignores this client's armor messages.
// Listens to the string message bus from its start to its destruction. In the tutorial mode
// it does nothing at all. Main thread only.
#include <string>

#include "combat/ArmorSet.h"
#include "combat/ArmorWearer.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class PlayerManager_2;

class ArmorOnPlayer : public ArmorWearer {
 public:
  // The own helmet is hidden (the third-person camera came too close); one flag for all.
  static inline bool hidedHelmet = false;

  bool isShopDummy = false;
  platform::Ref<PlayerManager_2> myPm;
  ArmorSet CurSet;

  void WearArmor(const ArmorSet& setTo) override;
  virtual void ChangeBodyArmorPosition(bool firstPersonMode);
  // Draws the set in play and, on the own avatar, applies its stats (refilling armor and
  // health when asked).
  virtual void UpdateArmor(bool updateCurrentArmorAndHealth);
  virtual void ChangeArmorLayer(int layer);

  // Another client's set for its avatar's copy: replaces what the copy wore; no layer, no stats.
  void WearArmorClone(const ArmorSet& setTo);
  void CatchEvent(const std::string& mess);
  platform::Task WaitForApply(bool updateCurrentArmorAndHealth);
  void ApplyBonuses(bool updateCurrentArmorAndHealth);

  static void ResetForTests() { hidedHelmet = false; }

 protected:
  void Start() override;
  void OnDestroy() override;
  bool IsOwnAvatar() const;
  bool IsRemoteAvatar() const;
  bool IsOffline() const;

 private:
  struct Reaction;
  void Subscribe(bool on);

  bool subscribed_ = false;
};
